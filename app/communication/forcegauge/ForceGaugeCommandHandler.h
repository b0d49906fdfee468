#pragma once

#include "common/communication/engine/CommandHandlerScaleLike.h"

namespace Ryn::Communication {

// Turns the gauge's finished commands into commandFinished(result, command,
// resp): result 1 succeeded, 2 failed, 3 timed out; resp is the device
// information, the interval in ms, the file names or the file's lines.
class ForceGaugeCommandHandler : public Common::Communication::CommandHandlerScaleLike
{
    Q_OBJECT
public:
    using CommandHandlerScaleLike::CommandHandlerScaleLike;

    void commandSucceeded(Common::Communication::Command* command, int commandId) override;
    void commandAborted(int commandId) override;
    void commandNotSent(Common::Communication::Command* command, int commandId) override;
    void commandFailed(Common::Communication::Command* command, int commandId,
                       int status) override;

signals:
    void intervalChanged(int interval);
};

} // namespace Ryn::Communication
