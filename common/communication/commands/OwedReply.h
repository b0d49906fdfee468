#pragma once

#include <QByteArray>
#include <QDeadlineTimer>

namespace Common::Communication {

// A reply still owed to a command cut short or timed out, until its
// deadline: the command it answers, and whether it is a data line (a read's
// answer) rather than a bare status line.
struct OwedReply
{
    QDeadlineTimer deadline;
    int commandId = -1;
    bool data = false;
};

// A line taken for a reply owed to the command `commandId`.
struct OwedAnswer
{
    int commandId = -1;
    QByteArray line;
};

} // namespace Common::Communication
