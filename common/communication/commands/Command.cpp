#include "common/communication/commands/Command.h"

#include <algorithm>

namespace Common::Communication {

Command::Command(QObject* parent) : QObject(parent) {}

void Command::setFailed()
{
    m_finished = true;
    m_success = false;
}

QList<OwedReply> Command::owedReplies() const
{
    // A stop keeps them all: a late answer of a read is no more its own
    // than a late status line is.
    if (m_owedRepliesKept)
        return m_owedReplies;
    QList<OwedReply> owed;
    for (const OwedReply& reply : m_owedReplies)
        if (!reply.deadline.hasExpired())
            owed << reply;
    return owed;
}

void Command::setOwedReplies(const QList<OwedReply>& owed)
{
    m_owedReplies.clear();
    for (const OwedReply& reply : owed)
        if (!reply.deadline.hasExpired())
            m_owedReplies << reply;
    m_keptOwedIds.clear();
    if (m_owedRepliesKept)
        for (const OwedReply& reply : qAsConst(m_owedReplies))
            if (!reply.data)
                m_keptOwedIds << reply.commandId;
    m_keptOwed = int(m_keptOwedIds.size());
    m_keptOwedAtWrite = m_keptOwed;
}

int Command::firstOwed(bool data)
{
    m_owedReplies = owedReplies();
    for (int i = 0; i < m_owedReplies.size(); ++i)
        if (m_owedReplies.at(i).data == data)
            return i;
    return -1;
}

void Command::noteKeptLine(const QByteArray& line)
{
    ++m_repliesSeen;
    m_lastReply = line;
    if (m_keptLinesSeen.size() < m_keptOwedAtWrite)
        m_keptLinesSeen << line;
}

bool Command::takeOwedReply(const QByteArray& line)
{
    const int at = firstOwed(false);
    if (m_keptOwed > 0) {
        --m_keptOwed;
        if (at >= 0)
            m_owedReplies.removeAt(at);
        noteKeptLine(line);
    } else if (m_owedRepliesKept || at < 0) {
        return false;
    } else {
        m_owedAnswers << OwedAnswer{m_owedReplies.takeAt(at).commandId, line};
    }
    m_owedAnswered = true;
    return true;
}

bool Command::takeOwedData(const QByteArray& line)
{
    if (!isDataReply(line))
        return false;
    const int at = firstOwed(true);
    if (at < 0)
        return false;
    m_owedAnswers << OwedAnswer{m_owedReplies.takeAt(at).commandId, line};
    m_owedAnswered = true;
    return true;
}

QList<OwedAnswer> Command::owedAnswersTaken() const
{
    QList<OwedAnswer> answers = m_owedAnswers;
    if (ownReplyBeforeEcho().isEmpty())
        return answers;
    for (int i = 0; i < m_keptLinesSeen.size() && i < m_keptOwedIds.size(); ++i)
        answers << OwedAnswer{m_keptOwedIds.at(i), m_keptLinesSeen.at(i)};
    return answers;
}

void Command::settleOwedReplies(int echo)
{
    if (m_owedRepliesKept || echo <= 0)
        return;
    m_owedReplies.erase(std::remove_if(m_owedReplies.begin(), m_owedReplies.end(),
                                       [echo](const OwedReply& reply) {
                                           return settledBy(reply, echo);
                                       }),
                        m_owedReplies.end());
}

void Command::forgetOwedReplies()
{
    if (!m_owedAnswered)
        return;
    m_owedReplies.clear();
    m_keptOwed = 0;
}

void Command::setEchoBarrier(const QByteArray& request, const QByteArray& echo,
                             bool onRefusalOnly)
{
    m_barrierRequest = request;
    m_barrierEcho = echo;
    m_barrier = BarrierUnused;
    m_barrierOnRefusalOnly = onRefusalOnly;
}

QByteArray Command::takeEchoBarrier()
{
    if (m_barrier != BarrierUnused || !m_owedAnswered || m_barrierOnRefusalOnly)
        return {};
    return awaitBarrier();
}

QByteArray Command::awaitBarrier()
{
    m_barrier = BarrierAwaited;
    m_writesAtEcho = m_writes;
    m_echoTurn = m_keptOwedAtWrite + m_writes;
    return m_barrierRequest;
}

QByteArray Command::holdRefusal(const QByteArray& line)
{
    // A status reply still owed takes it first: the device answers in order.
    if (repliesWithStatus() || m_owedRepliesKept || m_barrier != BarrierUnused || !isRefusal(line)
        || firstOwed(false) >= 0)
        return {};
    m_heldRefusal = line;
    return awaitBarrier();
}

bool Command::passEchoBarrier(const QByteArray& line)
{
    if (m_barrier != BarrierAwaited)
        return false;
    // The device answers in order, each write once at most: a stop's status
    // line at the echo's turn or later answers a write made at that turn or
    // later. Past the turn it is no answer of the echo, nor at the turn
    // unless a refusal, for an echo is answered by its echo: once the stop
    // was written after the echo, the line answers that write.
    const int turn = m_repliesSeen;
    if (m_owedRepliesKept && m_writes > m_writesAtEcho && isStatusLine(line)
        && (turn > m_echoTurn || (turn == m_echoTurn && !isRefusal(line)))) {
        noteKeptLine(line);
        m_answeredAfterEcho = true;
        m_barrier = BarrierPassed;
        m_owedReplies.clear();
        m_keptOwed = 0;
        return true;
    }
    // A device that refuses the echo answers it still, in order: a stop
    // that has seen every owed reply and its own takes a refusal after
    // them for the echo's answer.
    const bool echoRefused = m_owedRepliesKept && isRefusal(line)
        && m_repliesSeen > m_keptOwedAtWrite;
    if (line != m_barrierEcho && !echoRefused)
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
    noteKeptLine(line);
    return true;
}

QByteArray Command::ownReplyBeforeEcho() const
{
    if (!m_owedRepliesKept || m_barrier != BarrierPassed || m_repliesSeen <= m_keptOwedAtWrite)
        return {};
    return m_lastReply;
}

int Command::keptRepliesUnanswered() const
{
    return std::max(0, m_keptOwedAtWrite - m_repliesSeen);
}

int Command::ownWritesUnanswered() const
{
    return std::max(0, m_writes - std::max(0, m_repliesSeen - m_keptOwedAtWrite));
}

void Command::timeout()
{
    onTimeout();
    m_finished = true;
}

} // namespace Common::Communication

#include "moc_Command.cpp"
