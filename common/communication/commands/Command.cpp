#include "common/communication/commands/Command.h"

namespace Common::Communication {

Command::Command(QObject* parent) : QObject(parent) {}

void Command::setFailed()
{
    m_finished = true;
    m_success = false;
}

QList<QDeadlineTimer> Command::owedReplies() const
{
    QList<QDeadlineTimer> owed;
    for (const QDeadlineTimer& deadline : m_owedReplies)
        if (!deadline.hasExpired())
            owed << deadline;
    return owed;
}

bool Command::takeOwedReply()
{
    m_owedReplies = owedReplies();
    if (m_owedReplies.isEmpty())
        return false;
    m_owedReplies.removeFirst();
    return true;
}

void Command::timeout()
{
    onTimeout();
    m_finished = true;
}

} // namespace Common::Communication

#include "moc_Command.cpp"
