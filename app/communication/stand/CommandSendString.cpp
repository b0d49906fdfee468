/*
 * Treats a reply line by the shared rule for a single "OK".
 */
#include "app/communication/stand/CommandSendString.h"

namespace Ryn::Communication {

bool CommandSendString::handleLine(const QByteArray& line)
{
    return handleOkReply(line);
}

} // namespace Ryn::Communication

#include "moc_CommandSendString.cpp"
