/*
 * Sends the stored line unchanged and ends on the first line offered, whatever it holds.
 */
#include "common/communication/commands/CommandSendFwLineS19.h"

namespace Common::Communication {

CommandSendFwLineS19::CommandSendFwLineS19(QObject* parent) : Command(parent) {}

bool CommandSendFwLineS19::handleLine(const QByteArray& line)
{
    int code = 0;
    if (line == "f1")
        code = 1;
    else if (line == "f2")
        code = 2;
    else if (line == "f3")
        code = 3;
    if (code == 0) {
        setFailed();
        return false;
    }
    // All three codes leave status() at 1, so only resultCode() tells them apart; it stays 0 after
    // another reply.
    m_resultCode = code;
    setFinished();
    return true;
}

QByteArray CommandSendFwLineS19::request() const
{
    return m_line;
}

} // namespace Common::Communication

#include "moc_CommandSendFwLineS19.cpp"
