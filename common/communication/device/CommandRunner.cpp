#include "common/communication/device/CommandRunner.h"

#include "common/communication/commands/Command.h"
#include "common/communication/commands/CommandEcho.h"
#include "common/communication/commands/ICommandCreator.h"
#include "common/communication/commands/ICommandHandler.h"
#include "common/communication/device/EngineHolder.h"
#include "common/communication/engine/CommandEngine.h"

#include <algorithm>
#include <utility>

namespace Common::Communication {

namespace {

void disposeLater(Command* command, QObject& owner)
{
    if (!command)
        return;
    command->setParent(&owner);
    command->deleteLater();
}

} // namespace

CommandRunner::CommandRunner(ICommandCreator& creator, ICommandHandler& handler,
                             EngineHolder& holder, QObject& owner)
    : m_creator(creator), m_handler(handler), m_holder(holder), m_owner(owner)
{
}

bool CommandRunner::run(const DevCommandInfo<>& request, bool isEcho)
{
    m_current = request;
    Command* command = m_creator.createCommand(request);
    if (command)
        command->setOwedReplies(m_owedReplies);
    m_owedReplies.clear();
    m_earlyAnswersBeforeFinish = 0;
    CommandEngine* engine = m_holder.engine();
    bool accepted = false;
    if (engine && command
        && engine->send(command, &accepted, request.timeout(), request.retries())
               == CommandEngine::Written) {
        m_busy = true;
        return true;
    }
    m_busy = false;
    if (!isEcho)
        m_handler.commandNotSent(command, request.commandId());
    if (accepted)
        engine->takeCommand();
    disposeLater(command, m_owner);
    return false;
}

bool CommandRunner::finish(int status, bool isEcho)
{
    CommandEngine* engine = m_holder.engine();
    if (!engine)
        return false;
    const int replyTimeMs = engine->lastReplyTimeMs();
    const int sinceLastWrite = engine->msSinceLastWrite();
    // Answers that came between the command's end and now answer its early
    // writes first, then its resends.
    const int earlyAnswers = std::exchange(m_earlyAnswersBeforeFinish, 0);
    const int earlyWritesAnswered = std::min(earlyAnswers, engine->earlyWritesOfCurrent());
    const int earlyWrites = engine->earlyWritesOfCurrent() - earlyWritesAnswered;
    const int resendsAnswered = earlyAnswers - earlyWritesAnswered;
    const int resends = engine->resendsOfCurrent();
    const int tries = engine->triesOfCurrent();
    Command* command = engine->takeCommand();
    disposeLater(command, m_owner);
    m_busy = false;
    // A late outcome of a command already taken back has nobody to report to.
    if (!command)
        return false;
    // What it did not take stays owed to the next, unless it waited its
    // whole reply time. One that timed out may still be answered late, for
    // every write: a device that answers one write late answers each as
    // late, so the answers come, if at all, within as many reply times as
    // it waited (one written once waits on as long as its resends would
    // have). One answered after a write made again before the last one's
    // reply time ran out owes the other answer, one reply time from the
    // last write.
    m_owedReplies.clear();
    if (status == CommandEngine::TimedOut) {
        // A stop met by silence heard none of the replies it kept: the
        // device answers in order, so they come, if at all, before its own,
        // each as late as the stop's writes went unanswered.
        // Those its lines answered, in order, come no more.
        if (command->owedRepliesKept()) {
            const QList<OwedReply> kept = command->owedReplies();
            int answered = int(std::count_if(kept.cbegin(), kept.cend(),
                                             [](const OwedReply& reply) { return !reply.data; }))
                - command->keptRepliesUnanswered();
            for (OwedReply reply : kept) {
                if (!reply.data && answered-- > 0)
                    continue;
                reply.deadline = QDeadlineTimer((resends + 1) * replyTimeMs);
                m_owedReplies << reply;
            }
        }
        // A stop's own writes are told apart by its echo: past it, only
        // its last one may still be answered. One that never heard its echo
        // owes every write its lines did not answer, as any command does: a
        // device holding its answers behind a late one answers each of
        // them. Its silent waits for the echo are no writes.
        const bool toldApart = command->owedRepliesKept() && command->echoPassed();
        const int unanswered =
            command->owedRepliesKept() ? command->ownWritesUnanswered() : resends + 1;
        if (earlyAnswers == 0 && toldApart)
            oweReplies(command, 1, replyTimeMs, replyTimeMs);
        else if (!toldApart && unanswered > earlyAnswers)
            owe(*command, unanswered - earlyAnswers, tries * replyTimeMs);
    } else {
        m_owedReplies = command->owedReplies();
        // Carried out before its reply came: that reply may still come.
        if (command->doneBeforeReply())
            m_owedReplies << OwedReply{QDeadlineTimer(replyTimeMs), m_current.commandId(), false};
        owe(*command, earlyWrites, qMax(0, replyTimeMs - sinceLastWrite));
        // One answered after a silence and a resend owes the other writes'
        // answers (a read's as well as a status line): a device that
        // answers one write late answers each as late, so each is waited
        // for as long as the writes took and one reply time more.
        owe(*command, resends - resendsAnswered, (resends + 1) * replyTimeMs);
    }
    const bool unheard = status == CommandEngine::Failed || status == CommandEngine::TimedOut;
    if (command->awaitsEcho())
        awaitBarrierEcho(*command, tries * replyTimeMs);
    else if (isEcho && unheard)
        m_echoesAwaited << AwaitedEcho{QDeadlineTimer(tries * replyTimeMs), 0};
    dropSettled(m_owedReplies);
    bool succeeded = false;
    if (unheard) {
        if (isEcho) {
            // Lines that came while the echo waited show the device alive,
            // though its own reply never came.
            const auto* echo = qobject_cast<const CommandEcho*>(command);
            succeeded = status == CommandEngine::TimedOut && echo && echo->hasReply();
        } else {
            m_handler.commandFailed(command, m_current.commandId(), status);
        }
    } else {
        if (!isEcho)
            m_handler.commandSucceeded(command, m_current.commandId());
        succeeded = true;
    }
    tellOwedAnswers(*command);
    return succeeded;
}

void CommandRunner::tellOwedAnswers(const Command& command)
{
    for (const OwedAnswer& answer : command.owedAnswersTaken())
        m_handler.owedAnswerTaken(answer.commandId, answer.line);
}

void CommandRunner::abort()
{
    // The device knows nothing of the link: a port or module opened again
    // meets the answers it still owes, in order and within their deadlines,
    // as the same link would have.
    CommandEngine* engine = m_holder.engine();
    Command* command = engine ? engine->currentCommand() : nullptr;
    if (command)
        letGo(qobject_cast<const CommandEcho*>(command) != nullptr, true);
    m_busy = false;
}

void CommandRunner::overtake(bool isEcho)
{
    if (!m_holder.engine()) {
        m_busy = false;
        return;
    }
    letGo(isEcho, !isEcho);
}

void CommandRunner::letGo(bool isEcho, bool tellAborted)
{
    CommandEngine* engine = m_holder.engine();
    const int writes = engine->writesOfCurrent();
    const int replyTimeMs = engine->lastReplyTimeMs();
    const int sinceLastWrite = engine->msSinceLastWrite();
    Command* command = engine->takeCommand();
    m_owedReplies = command ? command->owedReplies() : QList<OwedReply>{};
    oweReplies(command, writes, replyTimeMs, sinceLastWrite);
    dropSettled(m_owedReplies);
    // Its echo still comes, ahead of the next command's answers; a stop
    // tells its replies apart by its own echo, so it settles nothing here.
    if (command && (command->awaitsEcho() || isEcho))
        m_echoesAwaited << AwaitedEcho{QDeadlineTimer(writes * replyTimeMs), 0};
    if (command && tellAborted)
        m_handler.commandAborted(m_current.commandId());
    if (command)
        tellOwedAnswers(*command);
    disposeLater(command, m_owner);
    m_busy = false;
}

void CommandRunner::oweReplies(Command* command, int writes, int replyTimeMs,
                               int msSinceLastWrite)
{
    if (!command || writes <= 0)
        return;
    // The last write is waited for one reply time from now. The one before
    // it was given up when the last went out: one reply time from then.
    // Any earlier one has had its reply time and one more.
    if (writes >= 2 && msSinceLastWrite < replyTimeMs)
        owe(*command, 1, replyTimeMs - msSinceLastWrite);
    owe(*command, 1, replyTimeMs);
}

void CommandRunner::owe(const Command& command, int writes, int deadlineMs)
{
    const bool data = !command.repliesWithStatus();
    const int lines = writes * (data ? command.dataReplyLines() : 1);
    for (int i = 0; i < lines; ++i)
        m_owedReplies << OwedReply{QDeadlineTimer(deadlineMs), m_current.commandId(), data};
}

bool CommandRunner::takeIdleLine(const QByteArray& line)
{
    if (m_creator.isEchoReply(line)) {
        noteEcho();
        return false;
    }
    if (m_busy) {
        const CommandEngine* engine = m_holder.engine();
        if (!engine || engine->isBusy() || !m_creator.isStatusReply(line))
            return false;
        if (m_earlyAnswersBeforeFinish >= answersDueBeforeFinish(*engine))
            return false;
        ++m_earlyAnswersBeforeFinish;
        return true;
    }
    m_owedReplies.erase(std::remove_if(m_owedReplies.begin(), m_owedReplies.end(),
                                       [](const OwedReply& reply) {
                                           return reply.deadline.hasExpired();
                                       }),
                        m_owedReplies.end());
    const bool status = m_creator.isStatusReply(line);
    if (!status && !m_creator.isDataReply(line))
        return false;
    const auto owed = std::find_if(m_owedReplies.begin(), m_owedReplies.end(),
                                   [status](const OwedReply& reply) { return reply.data != status; });
    if (owed == m_owedReplies.end())
        return false;
    const int commandId = owed->commandId;
    m_owedReplies.erase(owed);
    m_handler.owedAnswerTaken(commandId, line);
    return true;
}

void CommandRunner::awaitBarrierEcho(const Command& command, int deadlineMs)
{
    const int barrier = ++m_barriersUnheard;
    m_echoesAwaited << AwaitedEcho{QDeadlineTimer(deadlineMs), barrier};
    // A stop written again after its barrier owes those answers last.
    const int tagged = int(m_owedReplies.size()) - command.writesAfterEcho();
    for (int i = 0; i < tagged; ++i)
        if (m_owedReplies[i].settledByEcho == 0)
            m_owedReplies[i].settledByEcho = barrier;
}

bool CommandRunner::awaitsEcho(const QByteArray& line) const
{
    return m_creator.isEchoReply(line)
        && std::any_of(m_echoesAwaited.cbegin(), m_echoesAwaited.cend(),
                       [](const AwaitedEcho& echo) { return !echo.deadline.hasExpired(); });
}

void CommandRunner::noteEcho()
{
    m_echoesAwaited.erase(std::remove_if(m_echoesAwaited.begin(), m_echoesAwaited.end(),
                                         [](const AwaitedEcho& echo) {
                                             return echo.deadline.hasExpired();
                                         }),
                          m_echoesAwaited.end());
    if (m_echoesAwaited.isEmpty())
        return;
    const int barrier = m_echoesAwaited.takeFirst().barrier;
    if (barrier <= m_barriersSettled)
        return;
    m_barriersSettled = barrier;
    dropSettled(m_owedReplies);
    // The command on its way was handed them at its write.
    if (CommandEngine* engine = m_holder.engine(); m_busy && engine && engine->currentCommand())
        engine->currentCommand()->settleOwedReplies(barrier);
}

void CommandRunner::dropSettled(QList<OwedReply>& owed) const
{
    const int settled = m_barriersSettled;
    owed.erase(std::remove_if(owed.begin(), owed.end(),
                              [settled](const OwedReply& reply) { return settledBy(reply, settled); }),
               owed.end());
}

int CommandRunner::answersDueBeforeFinish(const CommandEngine& engine)
{
    // An answer to a write of the command just ended that comes before the
    // runner hears of the end is no owed one: left to finish(), it would be
    // owed to the next command, which then takes its own answer for it. Its
    // early writes may be answered; a command answered with a status line
    // its resends too, and one that timed out every write. A stop's own
    // writes are told apart by its echoes.
    const Command* held = engine.currentCommand();
    if (!held || !held->repliesWithStatus() || held->owedRepliesKept())
        return engine.earlyWritesOfCurrent();
    const int resends = engine.resendsOfCurrent();
    return engine.earlyWritesOfCurrent() + (engine.currentTimedOut() ? resends + 1 : resends);
}

void CommandRunner::withdraw(const DevCommandInfo<>& request)
{
    m_handler.commandNotSent(nullptr, request.commandId());
}

} // namespace Common::Communication
