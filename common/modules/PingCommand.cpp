/*
 * Builds the command line for a single ping and judges its result, both according to the kind.
 */
#include "common/modules/PingCommand.h"

namespace Common::Communication {

PingCommand PingCommand::system()
{
#ifdef Q_OS_WIN
    return windows();
#else
    return posix();
#endif
}

QStringList PingCommand::arguments(const QString& address) const
{
    // Windows takes -w in milliseconds and Linux takes -W in seconds, so 1000 and 1 are the same
    // wait.
    if (kind == Kind::Windows)
        return {QStringLiteral("-n"), QStringLiteral("1"), QStringLiteral("-w"),
                QStringLiteral("1000"), address};
    return {QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-W"), QStringLiteral("1"),
            address};
}

bool PingCommand::answered(const QByteArray& output, int exitCode) const
{
    // The exit code is ignored here because a Windows ping can also exit with 0 when a router
    // answers "unreachable".
    if (kind == Kind::Windows) {
        // Only text before the first NUL counts; without one, indexOf() gives -1 and the whole
        // output is searched.
        const int nul = output.indexOf('\0');
        return (nul < 0 ? output : output.left(nul)).contains("bytes=");
    }
    return exitCode == 0;
}

} // namespace Common::Communication
