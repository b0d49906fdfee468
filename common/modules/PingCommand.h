#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Common::Communication {

// One echo request by the operating system's "ping", waiting up to a second,
// and how its result tells that the address answered.
struct PingCommand
{
    enum class Kind { Windows, Posix };

    Kind kind;
    QString program = QStringLiteral("ping");

    static PingCommand windows() { return {Kind::Windows}; }
    static PingCommand posix() { return {Kind::Posix}; }
    static PingCommand system();

    QStringList arguments(const QString& address) const;
    // Windows prints "bytes=" in a reply line; a POSIX ping exits with 0 on a reply.
    bool answered(const QByteArray& output, int exitCode) const;
};

} // namespace Common::Communication
