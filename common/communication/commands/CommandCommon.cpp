/*
 * Screens lines ahead of a subclass's processLine(): a finished command takes none, and the error
 * reply is taken even though it fails the command.
 */
#include "common/communication/commands/CommandCommon.h"

namespace Common::Communication {

CommandCommon::CommandCommon(QObject* parent) : Command(parent) {}

bool CommandCommon::handleLine(const QByteArray& line)
{
    if (isFinished())
        return false;
    if (isErrorReply(line)) {
        setFailed();
        return true;
    }
    return processLine(line);
}

bool CommandCommon::isErrorReply(const QByteArray& line)
{
    return line == "Msynerr";
}

} // namespace Common::Communication

#include "moc_CommandCommon.cpp"
