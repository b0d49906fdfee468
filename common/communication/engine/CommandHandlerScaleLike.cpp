/*
 * Reports a finished echo or device-information command as commandFinished with result 1 or 2,
 * after casting the command to the type expected.
 */
#include "common/communication/engine/CommandHandlerScaleLike.h"

#include "common/communication/commands/CommandEcho.h"
#include "common/communication/commands/CommandSW9.h"

namespace Common::Communication {

void CommandHandlerScaleLike::finishEcho(Command* command, int commandId)
{
    // A command of another type casts to null, and then no signal goes out.
    if (auto* echo = qobject_cast<CommandEcho*>(command))
        emit commandFinished(echo->hasReply() ? 1 : 2, commandId, QVariant());
}

void CommandHandlerScaleLike::finishDeviceInfo(Command* command, int commandId)
{
    auto* sw9 = qobject_cast<CommandSW9*>(command);
    if (!sw9)
        return;
    if (sw9->isValid())
        emit commandFinished(1, commandId, QVariant::fromValue(sw9->deviceInfo()));
    else
        emit commandFinished(2, commandId, QVariant());
    // Sent for an invalid reply too, and after commandFinished, so directly connected slots see
    // the result before the line.
    emit deviceParamsLineAppeared(sw9->paramsLine());
}

} // namespace Common::Communication

#include "moc_CommandHandlerScaleLike.cpp"
