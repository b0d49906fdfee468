/*
 * Writes a stand request line and sorts the lines that come back. handleOkReply() runs
 * settleCommonReply() first, so a finished command, an owed reply and a refusal are dealt with
 * before "OK" is taken as this command's own answer.
 */
#include "app/communication/stand/CommandStand.h"

#include "app/communication/stand/StandReplyLine.h"

namespace Ryn::Communication {

CommandStand::CommandStand(QObject* parent) : Command(parent) {}

QByteArray CommandStand::request() const
{
    // No arguments still give the parentheses, as in "StartAndSend()"; two give
    // "SetSendingConfig(frtm,100)".
    QByteArray line = m_name;
    line += '(';
    for (int i = 0; i < m_arguments.size(); ++i) {
        if (i > 0)
            line += ',';
        line += m_arguments.at(i);
    }
    line += ")\r\n";
    return line;
}

bool CommandStand::isStatusLine(const QByteArray& line) const
{
    return Stand::isStatusLine(line);
}

bool CommandStand::isRefusal(const QByteArray& line) const
{
    return ErrorMessages::isError(ErrorMessages::typeFromReply(line));
}

bool CommandStand::isDataReply(const QByteArray& line) const
{
    return Stand::isDataReply(line);
}

bool CommandStand::settleCommonReply(const QByteArray& line, bool* taken)
{
    if (isFinished()) {
        *taken = false;
        return true;
    }
    const ErrorMessages::Type type = ErrorMessages::typeFromReply(line);
    const bool error = ErrorMessages::isError(type);
    // While replies are owed a refusal may be another's too: a stop's echo
    // then settles whose it was.
    if ((error || line == "OK") && takeOwedReply(line)) {
        *taken = true;
        return true;
    }
    if (!error)
        return false;
    // The reason is stored before the state changes, so errorType() is already set once the
    // command counts as failed.
    m_errorType = type;
    setFailed();
    *taken = true;
    return true;
}

bool CommandStand::handleOkReply(const QByteArray& line)
{
    bool taken = false;
    // Settled does not mean taken: a finished command settles the line with taken false, so this
    // returns false.
    if (settleCommonReply(line, &taken))
        return taken;
    if (line != "OK")
        return false;
    setFinished();
    return true;
}

} // namespace Ryn::Communication

#include "moc_CommandStand.cpp"
