/*
 * Reports how a command ended as a commandFinished signal holding a result number, the id and a
 * payload. Success gives 1 and a payload chosen by the command's class; an aborted or unsent
 * command gives 2 with an empty payload; a failure passes its status on, except for EchoAnyReply.
 * Answers that arrive after their command was given up take a separate path and can only raise
 * lateRefusal.
 */
#include "app/communication/stand/StandCommandHandler.h"

#include "app/communication/stand/CommandDevInfoStand.h"
#include "app/communication/stand/CommandEchoStand.h"
#include "app/communication/stand/CommandGetFroce.h"
#include "app/communication/stand/CommandGetInt.h"
#include "app/communication/stand/CommandGetStr.h"
#include "app/communication/stand/CommandId.h"
#include "app/communication/stand/ErrorMessages.h"
#include "app/communication/stand/CommandSendString.h"
#include "app/communication/stand/CommandSetConfig.h"

namespace Ryn::Communication {

namespace {

bool isEchoId(int commandId)
{
    return commandId == int(Stand::CommandId::Echo)
        || commandId == int(Stand::CommandId::EchoAnyReply);
}

} // namespace

StandCommandHandler::StandCommandHandler(QObject* parent) : CommandHandler(parent) {}

void StandCommandHandler::commandSucceeded(Common::Communication::Command* command, int commandId)
{
    // The casts below do not name CommandEchoStand, so both echo ids are answered here by number.
    // A new command class likewise needs a branch of its own or a base class listed below, or its
    // success emits nothing.
    if (isEchoId(commandId)) {
        emit commandFinished(1, commandId, QVariant());
        return;
    }
    if (auto* info = qobject_cast<CommandDevInfoStand*>(command)) {
        emit standInfoReceived(info->standInfo());
        emit commandFinished(1, commandId, QVariant::fromValue(info->deviceInfo()));
    } else if (auto* getInt = qobject_cast<CommandGetInt*>(command)) {
        emit commandFinished(1, commandId, QVariant(int(getInt->value())));
    } else if (auto* getStr = qobject_cast<CommandGetStr*>(command)) {
        emit commandFinished(1, commandId, QVariant(getStr->value()));
    } else if (auto* force = qobject_cast<CommandGetFroce*>(command)) {
        emit commandFinished(1, commandId, force->value());
    } else if (qobject_cast<CommandSetConfig*>(command) || qobject_cast<CommandSendString*>(command)) {
        emit commandFinished(1, commandId, QVariant());
    }
}

void StandCommandHandler::commandAborted(int commandId)
{
    emit commandFinished(2, commandId, QVariant());
}

void StandCommandHandler::commandNotSent(Common::Communication::Command*, int commandId)
{
    emit commandFinished(2, commandId, QVariant());
}

void StandCommandHandler::commandFailed(Common::Communication::Command* command, int commandId,
                                        int status)
{
    // The status is ignored for this id: an error reply still counts as a reply and gives 1, and
    // with no reply the result is 2 whatever the status was.
    if (commandId == int(Stand::CommandId::EchoAnyReply)) {
        // Any reply at all shows that the stand is there.
        if (auto* echo = qobject_cast<CommandEchoStand*>(command))
            emit commandFinished(echo->hasReply() ? 1 : 2, commandId, QVariant());
        return;
    }
    QVariant payload;
    // Result 2 also stands for aborted and unsent commands, so only a valid payload tells a
    // receiver that an error type came with it.
    if (status == 2) {
        if (auto* standCommand = qobject_cast<CommandStand*>(command))
            payload = QVariant::fromValue(standCommand->errorType());
    }
    emit commandFinished(status, commandId, payload);
}

void StandCommandHandler::owedAnswerTaken(int commandId, const QByteArray& line)
{
    const ErrorMessages::Type type = ErrorMessages::typeFromReply(line);
    // Other late lines are dropped without a signal. The type travels as an int here, whereas
    // commandFailed puts the enum itself into its payload.
    if (ErrorMessages::isError(type))
        emit lateRefusal(commandId, int(type));
}

} // namespace Ryn::Communication

#include "moc_StandCommandHandler.cpp"
