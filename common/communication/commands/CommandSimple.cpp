/*
 * Writes a fixed request and finishes on a line equal to the expected reply or, with finishOnSend,
 * in afterSend().
 */
#include "common/communication/commands/CommandSimple.h"

namespace Common::Communication {

CommandSimple::CommandSimple(const QByteArray& request, const QByteArray& expectedReply,
                             bool finishOnSend, QObject* parent)
    : Command(parent), m_request(request), m_expectedReply(expectedReply),
      m_finishOnSend(finishOnSend)
{
}

bool CommandSimple::handleLine(const QByteArray& line)
{
    // A differing line is left untaken and the wait goes on; with finishOnSend even the expected
    // reply is not taken.
    if (m_finishOnSend || line != m_expectedReply)
        return false;
    setFinished();
    return true;
}

QByteArray CommandSimple::request() const
{
    return m_request;
}

void CommandSimple::afterSend()
{
    if (m_finishOnSend)
        setFinished();
}

} // namespace Common::Communication

#include "moc_CommandSimple.cpp"
