/*
 * Translates the end of a gauge command into commandFinished, which carries a status, the command
 * id and a result value. Device info and the any-reply echo are handed to their own finish methods
 * by id; the plain echo has no result, and the remaining commands are told apart by class so that
 * their result can be read from the object. Aborted and unsent commands are reported as failed
 * with an empty value.
 */
#include "app/communication/forcegauge/ForceGaugeCommandHandler.h"

#include "app/communication/forcegauge/CommandId.h"
#include "app/communication/forcegauge/CommandQueryFreqFG.h"
#include "app/communication/forcegauge/CommandSdReadFile.h"
#include "app/communication/forcegauge/CommandSe0.h"
#include "app/communication/forcegauge/CommandSe1.h"
#include "app/communication/forcegauge/SdFileList.h"

namespace Ryn::Communication {

namespace {

constexpr int kSucceeded = 1;
constexpr int kFailed = 2;

} // namespace

void ForceGaugeCommandHandler::commandSucceeded(Common::Communication::Command* command,
                                                int commandId)
{
    switch (commandId) {
    case Fg::ReadDeviceInfo:
        finishDeviceInfo(command, commandId);
        return;
    case Fg::Echo:
        emit commandFinished(kSucceeded, commandId, QVariant());
        return;
    case Fg::EchoAnyReply:
        finishEcho(command, commandId);
        return;
    default:
        break;
    }
    // Each remaining kind built by ForceGaugeCommandCreator has a branch here; a new kind needs
    // one too, or its success is reported to nobody.
    if (auto* query = qobject_cast<CommandQueryFreqFG*>(command)) {
        emit commandFinished(kSucceeded, commandId, QVariant(query->interval()));
        // Sent after commandFinished, so directly connected receivers see the command end before
        // the new interval.
        emit intervalChanged(query->interval());
    } else if (qobject_cast<CommandSe0*>(command) || qobject_cast<CommandSe1*>(command)) {
        emit commandFinished(kSucceeded, commandId, QVariant());
    } else if (auto* list = qobject_cast<SdFileList*>(command)) {
        emit commandFinished(kSucceeded, commandId, QVariant::fromValue(list->fileNames()));
    } else if (auto* file = qobject_cast<CommandSdReadFile*>(command)) {
        emit commandFinished(kSucceeded, commandId, QVariant::fromValue(file->lines()));
    }
}

void ForceGaugeCommandHandler::commandAborted(int commandId)
{
    emit commandFinished(kFailed, commandId, QVariant());
}

void ForceGaugeCommandHandler::commandNotSent(Common::Communication::Command*, int commandId)
{
    emit commandFinished(kFailed, commandId, QVariant());
}

void ForceGaugeCommandHandler::commandFailed(Common::Communication::Command* command,
                                             int commandId, int status)
{
    // These two go through the same finish methods as on success, so the status is not handed to
    // them; the others report it unchanged.
    if (commandId == Fg::ReadDeviceInfo)
        finishDeviceInfo(command, commandId);
    else if (commandId == Fg::EchoAnyReply)
        finishEcho(command, commandId);
    else
        emit commandFinished(status, commandId, QVariant());
}

} // namespace Ryn::Communication

#include "moc_ForceGaugeCommandHandler.cpp"
