#pragma once

#include <QByteArray>
#include <QDeadlineTimer>

namespace Common::Communication {

// A reply still owed to a command cut short or timed out, until its
// deadline (or the echo that settles it): the command it answers, and
// whether it is a data line (a read's answer) rather than a bare status line.
struct OwedReply
{
    QDeadlineTimer deadline;
    int commandId = -1;
    bool data = false;
    // The echo barrier, by number, written after the write this reply
    // answers and not heard by its command: the device answers in order, so
    // once that echo comes the reply never will. 0: none.
    int settledByEcho = 0;
};

// The reply is settled once the echo numbered `echo` (or a later one) came.
inline bool settledBy(const OwedReply& reply, int echo)
{
    return reply.settledByEcho > 0 && reply.settledByEcho <= echo;
}

// A line taken for a reply owed to the command `commandId`.
struct OwedAnswer
{
    int commandId = -1;
    QByteArray line;
};

} // namespace Common::Communication
