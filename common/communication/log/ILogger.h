#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace Common::Communication {

// Write side of the communication log; callable from any thread. `when` may
// be in any time spec: a writer on a busy path passes UTC, which costs no
// time-zone lookup, and the log shows it as local time.
class ILogger
{
public:
    virtual ~ILogger() = default;

    virtual void received(const QString& interface, const QDateTime& when,
                          const QByteArray& data) = 0;
    virtual void sent(const QString& interface, const QDateTime& when,
                      const QByteArray& data) = 0;
};

} // namespace Common::Communication
