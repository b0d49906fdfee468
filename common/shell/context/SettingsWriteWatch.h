#pragma once

#include "common/data/settings/store/SettingsWriteCheck.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

namespace Common {

class IMessageBoxesSettings;

// Tells the user of settings that could not be written: once for each file
// and cause, not once a write, since a folder that may not be written fails
// every later write alike. A failure is told from the event loop, never from
// within its writer (a close event, a destructor), and in the language the
// program speaks by then.
class SettingsWriteWatch : public QObject
{
    Q_OBJECT
public:
    // Failed writes are kept from now on.
    explicit SettingsWriteWatch(QObject* parent = nullptr);

    // Tells what failed so far, and from now on each failure as it comes.
    void tellUser(IMessageBoxesSettings& messages);
    // Tells what failed and is not yet told; for the writes at close, after
    // the event loop has ended.
    void tellPending();

private:
    struct Failure
    {
        QString fileName;
        QSettings::Status status;
    };

    void failed(const QString& fileName, QSettings::Status status);
    // Why a settings file could not be written: QSettings only says that.
    static QString reason(const QString& fileName, QSettings::Status status);

    QMutex m_mutex;
    QVector<Failure> m_pending;
    QSet<QString> m_told;
    IMessageBoxesSettings* m_messages = nullptr;
    SettingsWriteCheck m_check;
};

} // namespace Common
