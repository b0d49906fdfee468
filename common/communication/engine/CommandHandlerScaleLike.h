#pragma once

#include "common/communication/engine/CommandHandler.h"

namespace Common::Communication {

class Command;

// Command handler of scale-like devices (force gauge): helpers that report the
// echo and the device-information command.
class CommandHandlerScaleLike : public CommandHandler
{
    Q_OBJECT
public:
    using CommandHandler::CommandHandler;

    // Any reply at all counts as an answered echo, even one that failed it.
    void finishEcho(Command* command, int commandId);
    void finishDeviceInfo(Command* command, int commandId);

signals:
    void deviceParamsLineAppeared(QString line);
};

} // namespace Common::Communication
