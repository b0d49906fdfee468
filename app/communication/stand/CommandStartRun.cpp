/*
 * Gives the start a second way to be confirmed: a result line, or one beginning "TEST END", marks
 * it done yet is reported as not taken.
 */
#include "app/communication/stand/CommandStartRun.h"

#include "app/communication/stand/StandResultLineParser.h"

namespace Ryn::Communication {

bool CommandStartRun::handleLine(const QByteArray& line)
{
    if (CommandSendString::handleLine(line))
        return true;
    Stand::StandResult result;
    if (StandResultLineParser(line.constData(), line.size(), &result, nullptr)
        || line.startsWith("TEST END"))
        setDoneBeforeReply();
    return false;
}

} // namespace Ryn::Communication

#include "moc_CommandStartRun.cpp"
