#pragma once

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVariant>

namespace TestSupport {

// Records signals as texts such as "echoFinished(1)" in the order they reach
// the recorder's thread (queued from other threads), so one list shows the
// order of outcomes of objects living elsewhere.
class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    template <typename Sender, typename Owner, typename... Args>
    void record(Sender* sender, void (Owner::*signal)(Args...), const QString& name)
    {
        connect(sender, signal, this, [this, name](Args... args) {
            add(name, QVariantList{QVariant::fromValue(std::decay_t<Args>(args))...});
        });
    }

    QStringList entries() const;
    int count(const QString& entry) const { return entries().count(entry); }
    void clear();

private:
    void add(const QString& name, const QVariantList& args);

    mutable QMutex m_mutex;
    QStringList m_entries;
};

} // namespace TestSupport
