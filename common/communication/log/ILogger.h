#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace Common::Communication {

// Write side of the communication log; callable from any thread.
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
