#pragma once

#include "common/communication/commands/OwedReply.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <utility>

namespace Common::Communication {

// One request line and the logic that recognises its reply among the received
// lines. The command engine becomes its parent while it is in flight.
class Command : public QObject
{
    Q_OBJECT
public:
    explicit Command(QObject* parent = nullptr);

    bool isFinished() const { return m_finished; }
    void setFinished() { m_finished = true; }
    void setFailed();
    // Ends the command on a line that shows it was carried out though its
    // own reply has not come (a run's first result confirms its start): the
    // line goes on to the line handler and the reply is still owed.
    void setDoneBeforeReply()
    {
        m_finished = true;
        m_doneBeforeReply = true;
    }
    bool doneBeforeReply() const { return m_doneBeforeReply; }

    // What the engine reports when the command ended through its own reply
    // handling: 1 succeeded, 2 failed.
    int status() const { return m_success ? 1 : 2; }

    // The reply time ran out for good; leaves the success flag as it was.
    void timeout();

    // The line without "\r\n"; true when the command took it.
    virtual bool handleLine(const QByteArray& line) = 0;
    // The complete bytes to write, line end included.
    virtual QByteArray request() const = 0;
    virtual void afterSend() {}
    // Asked after the command took a line and is still waiting: true restarts
    // the reply timer.
    virtual bool extendTimeout() { return false; }
    virtual void beforeResend() {}
    // False once the command no longer wants its reply: silence then ends it
    // instead of writing the request again.
    virtual bool resendsOnSilence() const { return true; }
    // True for a command that the device would carry out again if written
    // again: a silence is waited out instead, for as long as the resends
    // would have taken.
    virtual bool writtenOnce() const { return false; }
    virtual void onTimeout() {}

    // Whether the reply is a bare status line that the device's next command
    // would take for its own, should this command be cut short.
    virtual bool repliesWithStatus() const { return false; }
    // The lines of this command's reply when it is data (a read's answer)
    // rather than a bare status line: a read cut short or answered after a
    // resend owes as many per write.
    virtual int dataReplyLines() const { return 0; }
    // A line that may be a read's answer (no status line, nothing the device
    // sends of its own).
    virtual bool isDataReply(const QByteArray&) const { return false; }

    // Replies of commands cut short or timed out that may arrive before
    // this command's own, which must not be taken for it (replies carry no
    // id). Each is owed until its deadline: one that has not come by then
    // was lost, and a later line is this command's.
    void setOwedReplies(const QList<OwedReply>& owed);
    // For a stop: the replies owed when it is first written, reads' answers
    // as well as status lines, stay owed past their deadlines, so that a
    // late "OK" of another never confirms it; a line it takes for one of
    // them is settled by its echo at once (see setEchoBarrier). Passed on
    // afterwards by their deadlines as usual (one met by silence passes them
    // on for one reply time more).
    void setOwedRepliesKept(bool kept) { m_owedRepliesKept = kept; }
    bool owedRepliesKept() const { return m_owedRepliesKept; }
    // Those still owed now.
    QList<OwedReply> owedReplies() const;
    // True when the line is a read's answer still owed, which is then no
    // longer owed.
    bool takeOwedData(const QByteArray& line);
    // The lines taken for replies owed to other commands whose command is
    // certain: each taken by a command that owed nothing kept, and a stop's
    // once its echo has told its own reply from those before it.
    QList<OwedAnswer> owedAnswersTaken() const;
    // How many lines were taken for owed replies so far (a stop's kept ones
    // not counted): cheap enough to ask at every line.
    int owedRepliesTakenCount() const { return int(m_owedAnswers.size()); }
    // An echo came that settles the owed replies tagged with `echo` or an
    // earlier one: they come no more. A stop keeps its own (its counts
    // of them tell its answer from theirs) until it ends.
    void settleOwedReplies(int echo);
    // This command's own reply time has run out: once the device has
    // answered one of the owed replies, those not come were lost. A device
    // that has said nothing since holds its answers back instead: they stay
    // owed (until their deadlines; a stop's past them).
    void forgetOwedReplies();

    // An echo barrier, for a command whose answer may have been taken for an
    // owed one: `request` is written instead of the command, at its first
    // silence (a stop: as soon as it took a line for an owed one, or at
    // its last silence instead of failing). The device answers in order, so
    // no line before `echo` is this command's (a stop counts them, see
    // ownReplyBeforeEcho); after it nothing is owed, the command is written
    // again and the next answer is its own.
    // `onRefusalOnly`: the barrier is kept for a read's refusal alone (see
    // holdRefusal).
    void setEchoBarrier(const QByteArray& request, const QByteArray& echo,
                        bool onRefusalOnly = false);
    // The barrier's request when it is due (once, and only after a line was
    // taken for an owed reply); empty otherwise.
    QByteArray takeEchoBarrier();
    bool awaitsEcho() const { return m_barrier == BarrierAwaited; }
    // Its echo came: every answer before it is accounted for.
    bool echoPassed() const { return m_barrier == BarrierPassed; }
    // While the barrier is awaited: true for its echo (or, for a stop, a
    // refusal of it), which leaves nothing owed.
    bool passEchoBarrier(const QByteArray& line);
    // A bare status line ("OK", an error), such as every command of a
    // device with status replies answers.
    virtual bool isStatusLine(const QByteArray&) const { return false; }
    // A status line that refuses a command (an error reply).
    virtual bool isRefusal(const QByteArray&) const { return false; }
    // A read refused may have taken another command's refusal, sent out of
    // its turn: the device answers in order, so the read's own answer comes
    // before its echo, or the refusal was its own. The barrier's request
    // when the refusal is held for that (once); empty otherwise.
    QByteArray holdRefusal(const QByteArray& line);
    bool holdsRefusal() const { return !m_heldRefusal.isEmpty(); }
    QByteArray takeHeldRefusal() { return std::exchange(m_heldRefusal, {}); }
    // For a stop awaiting its echo: true for a status line, which answers
    // an owed write or its own, and is counted.
    bool noteReplyBeforeEcho(const QByteArray& line);
    // For a stop past its echo: its own reply, when more replies came than
    // were owed at its write (the device answers in order, so the last is
    // its own); empty when one may have been lost, and it is written again.
    QByteArray ownReplyBeforeEcho() const;
    // Counts a write of the command itself (its barrier's excepted).
    void noteWritten() { ++m_writes; }
    // For a stop its echo never settled: the device answers in order, so
    // the status lines it saw answered the replies it kept first, then its
    // own writes. How many of each may still come.
    int keptRepliesUnanswered() const;
    int ownWritesUnanswered() const;
    // The command's own writes made after its barrier, while its echo is
    // awaited: their answers come after the echo.
    int writesAfterEcho() const { return m_barrier == BarrierAwaited ? m_writes - m_writesAtEcho : 0; }
    // For a stop past its echo: true when the line that passed it answered
    // a write of the stop made after the echo, one answer fewer owed.
    bool answeredAfterEcho() const { return m_answeredAfterEcho; }

protected:
    // True when a status line is one still owed to a command cut short (a
    // stop's is only perhaps owed, until its echo settles it).
    bool takeOwedReply(const QByteArray& line);

private:
    // The first reply still owed of the kind, or -1; drops the expired.
    int firstOwed(bool data);
    void noteKeptLine(const QByteArray& line);
    // Its barrier's echo is awaited from now on: the request to write.
    QByteArray awaitBarrier();

    bool m_finished = false;
    bool m_success = true;
    bool m_doneBeforeReply = false;
    bool m_owedRepliesKept = false;
    // Those of the kept owed replies still to come.
    int m_keptOwed = 0;
    // A stop's kept owed replies when first written, the replies it has
    // seen since (taken for owed ones, or before its echo) and the last.
    int m_keptOwedAtWrite = 0;
    int m_repliesSeen = 0;
    QByteArray m_lastReply;
    // The commands of the kept owed replies at the first write, in order,
    // and the first replies seen since (as many).
    QList<int> m_keptOwedIds;
    QList<QByteArray> m_keptLinesSeen;
    bool m_owedAnswered = false;
    QList<OwedReply> m_owedReplies;
    QList<OwedAnswer> m_owedAnswers;
    enum Barrier { NoBarrier, BarrierUnused, BarrierAwaited, BarrierPassed };
    Barrier m_barrier = NoBarrier;
    QByteArray m_barrierRequest;
    QByteArray m_barrierEcho;
    // The command's own writes, those made before its barrier, and the
    // barrier's turn among the answers a stop awaits (its kept owed ones
    // and its writes before it).
    int m_writes = 0;
    int m_writesAtEcho = 0;
    int m_echoTurn = 0;
    bool m_answeredAfterEcho = false;
    QByteArray m_heldRefusal;
    bool m_barrierOnRefusalOnly = false;
};

} // namespace Common::Communication
