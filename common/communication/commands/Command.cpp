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

void Command::setOwedReplies(const QList<QDeadlineTimer>& owed)
{
    m_owedReplies = owed;
    m_owedReplies = owedReplies();
    m_keptOwed = m_owedRepliesKept ? int(m_owedReplies.size()) : 0;
    m_keptOwedAtWrite = m_keptOwed;
}

bool Command::takeOwedReply(const QByteArray& line)
{
    m_owedReplies = owedReplies();
    if (m_keptOwed > 0) {
        --m_keptOwed;
        if (!m_owedReplies.isEmpty())
            m_owedReplies.removeFirst();
        ++m_repliesSeen;
        m_lastReply = line;
    } else if (m_owedRepliesKept || m_owedReplies.isEmpty()) {
        return false;
    } else {
        m_owedReplies.removeFirst();
    }
    m_owedAnswered = true;
    return true;
}

void Command::forgetOwedReplies()
{
    if (!m_owedAnswered)
        return;
    m_owedReplies.clear();
    m_keptOwed = 0;
}

void Command::setEchoBarrier(const QByteArray& request, const QByteArray& echo)
{
    m_barrierRequest = request;
    m_barrierEcho = echo;
    m_barrier = BarrierUnused;
}

QByteArray Command::takeEchoBarrier()
{
    if (m_barrier != BarrierUnused || !m_owedAnswered)
        return {};
    m_barrier = BarrierAwaited;
    return m_barrierRequest;
}

bool Command::passEchoBarrier(const QByteArray& line)
{
    if (m_barrier != BarrierAwaited || line != m_barrierEcho)
        return false;
    m_barrier = BarrierPassed;
    m_owedReplies.clear();
    m_keptOwed = 0;
    return true;
}

bool Command::noteReplyBeforeEcho(const QByteArray& line)
{
    if (!m_owedRepliesKept || m_barrier != BarrierAwaited || !isStatusLine(line))
        return false;
    ++m_repliesSeen;
    m_lastReply = line;
    return true;
}

QByteArray Command::ownReplyBeforeEcho() const
{
    if (!m_owedRepliesKept || m_barrier != BarrierPassed || m_repliesSeen <= m_keptOwedAtWrite)
        return {};
    return m_lastReply;
}

void Command::timeout()
{
    onTimeout();
    m_finished = true;
}

} // namespace Common::Communication

#include "moc_Command.cpp"
