#pragma once

#include <QByteArray>
#include <QtPlugin>

namespace Common::Communication {

class Command;

// Receives the outcome of every command that has left the command engine.
// The command object is scheduled for deletion around the call: read it during
// the call only, keep no pointer to it.
class ICommandHandler
{
public:
    virtual ~ICommandHandler() = default;

    virtual void commandSucceeded(Command* command, int commandId) = 0;
    virtual void commandAborted(int commandId) = 0;
    virtual void commandNotSent(Command* command, int commandId) = 0;
    // status: 2 failed, 3 timed out
    virtual void commandFailed(Command* command, int commandId, int status) = 0;
    // A line taken for the late answer of a command already ended (cut
    // short, or timed out); told after the outcome of the command that
    // took it.
    virtual void owedAnswerTaken(int commandId, const QByteArray& line)
    {
        Q_UNUSED(commandId)
        Q_UNUSED(line)
    }
};

} // namespace Common::Communication

Q_DECLARE_INTERFACE(Common::Communication::ICommandHandler, "ICommandHandler")
