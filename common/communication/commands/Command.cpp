#include "common/communication/commands/Command.h"

namespace Common::Communication {

Command::Command(QObject* parent) : QObject(parent) {}

void Command::setFailed()
{
    m_finished = true;
    m_success = false;
}

bool Command::takeOwedReply()
{
    if (m_owedReplies <= 0)
        return false;
    --m_owedReplies;
    return true;
}

void Command::timeout()
{
    onTimeout();
    m_finished = true;
}

} // namespace Common::Communication

#include "moc_Command.cpp"
