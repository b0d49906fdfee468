/*
 * Finishes on the first line, not already settled as a common reply, that reads wholly as a
 * decimal integer: "12" gives 12, "12.5" is refused.
 */
#include "app/communication/stand/CommandGetInt.h"

namespace Ryn::Communication {

bool CommandGetInt::handleLine(const QByteArray& line)
{
    bool taken = false;
    if (settleCommonReply(line, &taken))
        return taken;
    bool ok = false;
    const int value = line.trimmed().toInt(&ok, 10);
    if (!ok)
        return false;
    m_value = value;
    setFinished();
    return true;
}

} // namespace Ryn::Communication

#include "moc_CommandGetInt.cpp"
