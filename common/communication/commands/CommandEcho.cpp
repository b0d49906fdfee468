/*
 * Waits for the line a subclass recognises as its echo, counting others against m_limit; these
 * return false, even the one that fails the command.
 */
#include "common/communication/commands/CommandEcho.h"

namespace Common::Communication {

CommandEcho::CommandEcho(QObject* parent) : CommandEcho(0, parent) {}

CommandEcho::CommandEcho(int limit, QObject* parent) : Command(parent), m_limit(limit) {}

bool CommandEcho::handleLine(const QByteArray& line)
{
    m_hasReply = true;
    if (isEchoLine(line)) {
        setFinished();
        return true;
    }
    if (m_passesForeignLines)
        return false;
    // With a limit of 3, two foreign lines pass and the third fails; 0 and 1 both fail on the
    // first.
    ++m_count;
    if (m_count < m_limit)
        return false;
    setFailed();
    return false;
}

void CommandEcho::beforeResend()
{
    if (m_passesForeignLines)
        return;
    // After a resend the first foreign line fails the echo.
    m_limit = 0;
    m_count = 0;
    m_hasReply = false;
}

} // namespace Common::Communication

#include "moc_CommandEcho.cpp"
