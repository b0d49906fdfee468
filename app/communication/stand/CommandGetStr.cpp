#include "app/communication/stand/CommandGetStr.h"

namespace Ryn::Communication {

bool CommandGetStr::handleLine(const QByteArray& line)
{
    bool taken = false;
    if (settleCommonReply(line, &taken))
        return taken;
    // A bare "OK" answers another command, one written earlier whose
    // answers came late: a read is never answered so. Nor by a result line
    // or a test's end of a stand that streams: those are the stream's.
    if (!isDataReply(line))
        return false;
    m_value = line;
    setFinished();
    return true;
}

} // namespace Ryn::Communication

#include "moc_CommandGetStr.cpp"
