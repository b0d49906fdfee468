#include "app/communication/stand/CommandGetStr.h"

namespace Ryn::Communication {

bool CommandGetStr::handleLine(const QByteArray& line)
{
    bool taken = false;
    if (settleCommonReply(line, &taken))
        return taken;
    m_value = line;
    setFinished();
    return true;
}

} // namespace Ryn::Communication

#include "moc_CommandGetStr.cpp"
