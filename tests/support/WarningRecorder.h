#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

namespace TestSupport {

// Thread and timer misuse shows only as a Qt warning: every warning, on any
// thread, is kept so that a test's cleanup can fail on it.
//
//   void initTestCase() { TestSupport::WarningRecorder::install(); }
//   void init() { TestSupport::WarningRecorder::clear(); }
//   void cleanup() { QCOMPARE(TestSupport::WarningRecorder::warnings(), QStringList()); }
class WarningRecorder
{
public:
    static void install() { previous() = qInstallMessageHandler(record); }
    static void clear()
    {
        QMutexLocker locker(&mutex());
        list().clear();
    }
    static QStringList warnings()
    {
        QMutexLocker locker(&mutex());
        return list();
    }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg) {
            QMutexLocker locker(&mutex());
            list() << text;
        }
        previous()(type, context, text);
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static QMutex& mutex()
    {
        static QMutex lock;
        return lock;
    }
    static QStringList& list()
    {
        static QStringList warnings;
        return warnings;
    }
};

} // namespace TestSupport
