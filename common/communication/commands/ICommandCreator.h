#pragma once

#include "common/communication/commands/DevCommandInfo.h"

#include <QByteArray>

namespace Common::Communication {

class Command;

// Builds the command object for a queued request; the caller owns the result.
// Null when the id is unknown to the device.
class ICommandCreator
{
public:
    virtual ~ICommandCreator() = default;

    virtual Command* createCommand(const DevCommandInfo<>& info) = 0;
    // A line that answers a command with its status (an answer still owed
    // to a command already ended may come while no command waits).
    virtual bool isStatusReply(const QByteArray& line) const
    {
        Q_UNUSED(line)
        return false;
    }
    // A line that may answer a read (a data reply still owed to a read
    // already ended may come while no command waits).
    virtual bool isDataReply(const QByteArray& line) const
    {
        Q_UNUSED(line)
        return false;
    }
    // The answer to an echo request (one written as a barrier, or a
    // keep-alive's, may come after its command ended).
    virtual bool isEchoReply(const QByteArray& line) const
    {
        Q_UNUSED(line)
        return false;
    }
};

} // namespace Common::Communication
