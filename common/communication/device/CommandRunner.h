#pragma once

#include "common/communication/commands/DevCommandInfo.h"
#include "common/communication/commands/OwedReply.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>

class QObject;

namespace Common::Communication {

class Command;
class CommandEngine;
class EngineHolder;
class ICommandCreator;
class ICommandHandler;
class ILineHandler;

// Runs one command request through the held command engine and hands its
// outcome to the command handler (echoes excepted).
class CommandRunner
{
public:
    CommandRunner(ICommandCreator& creator, ICommandHandler& handler, EngineHolder& holder,
                  QObject& owner);

    // True when the command was written.
    bool run(const DevCommandInfo<>& request, bool isEcho);
    // True when the command succeeded.
    bool finish(int status, bool isEcho);
    // The link is gone: the command on its way is aborted, and the replies
    // it and those before it still owe stay owed to the next link's commands.
    void abort();
    // Cuts the command on its way short for an urgent one, whose run takes
    // over the replies the cut command still owes.
    void overtake(bool isEcho);
    // How long each owed reply is waited for, from the moment its write is
    // no longer: one reply time.
    void oweReplies(Command* command, int writes, int replyTimeMs, int msSinceLastWrite);
    // The replies a command owes for `writes` writes, each until `deadlineMs`
    // from now: its status line, or the lines of a read's answer.
    void owe(const Command& command, int writes, int deadlineMs);
    // A status line while no command waits: true when it is a reply still
    // owed, which is then no longer owed. Also while the command on its way
    // has ended and its end is still on its way here: a line then may
    // answer one of its early writes, which it then no longer owes. An echo
    // line settles what was owed before it, and is left to the line handler.
    bool takeIdleLine(const QByteArray& line);
    // A command that never went out: its owner is told.
    void withdraw(const DevCommandInfo<>& request);

    bool isBusy() const { return m_busy; }
    // An echo line while an echo written earlier is still awaited.
    bool awaitsEcho(const QByteArray& line) const;

private:
    // An echo written whose answer may still come after its command ended,
    // until its deadline (one not come by then was lost): the barrier whose
    // owed replies it settles, or 0 (a keep-alive's, or a barrier cut short).
    struct AwaitedEcho
    {
        QDeadlineTimer deadline;
        int barrier = 0;
    };

    // Takes the command on its way back, owing what it waited for; the
    // handler hears of it as aborted if `tellAborted`.
    void letGo(bool isEcho, bool tellAborted);
    // Tells the handler the late answers the command took for others'.
    void tellOwedAnswers(const Command& command);
    // The command ended with its barrier's echo unheard: what it still owes
    // was written before the barrier (its writes after it excepted), and
    // comes before that echo or never.
    void awaitBarrierEcho(const Command& command, int deadlineMs);
    // An echo line came: the oldest echo awaited has come (the device
    // answers in order), and the replies owed before it are settled.
    void noteEcho();
    void dropSettled(QList<OwedReply>& owed) const;
    // How many status lines, come between the held command's end and
    // finish(), answer writes of its own.
    static int answersDueBeforeFinish(const CommandEngine& engine);

    ICommandCreator& m_creator;
    ICommandHandler& m_handler;
    EngineHolder& m_holder;
    QObject& m_owner;
    DevCommandInfo<> m_current;
    bool m_busy = false;
    // Answers to the current command's writes made again that came between
    // its end and the runner hearing of it.
    int m_earlyAnswersBeforeFinish = 0;
    // Replies owed by commands cut short or timed out, until their deadlines.
    QList<OwedReply> m_owedReplies;
    // Echoes awaited, oldest first; barriers numbered as they are left
    // unheard, and the latest one whose echo came.
    QList<AwaitedEcho> m_echoesAwaited;
    int m_barriersUnheard = 0;
    int m_barriersSettled = 0;
};

} // namespace Common::Communication
