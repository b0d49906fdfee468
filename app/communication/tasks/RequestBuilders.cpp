/*
 * Turns typed calls into stand commands: a prepare function puts a command id, and where needed a
 * filled StandCommandInfo, into the caller's request. Nothing is sent here; the owner sends the
 * request afterwards or leaves that to a task. The functions at the end go the other way and read
 * from a request what was asked or answered. Classes that reuse one request for many profiles or
 * steps find their place that way, without a counter of their own.
 */
#include "app/communication/tasks/RequestBuilders.h"

#include "app/communication/tasks/GenericRequest.h"

namespace Ryn::Communication::Stand {

namespace {

// Shifts both indexes to counting from 1: profileIndex 2 and stepIndex 0 become profile 3 and step
// 1. An index left out counts as 0, so GetProfileCnt carries profile 1 and step 1 along.
StandCommandInfo programInfo(App app, int profileIndex = 0, int stepIndex = 0)
{
    StandCommandInfo info;
    info.app = qint32(app);
    info.hasApp = true;
    info.profile = profileIndex + 1;
    info.step = stepIndex + 1;
    return info;
}

// Works on its own copy of the info, so the result of programInfo() can be passed straight in and
// comes back with the parameters added.
StandCommandInfo withParameters(StandCommandInfo info, const QList<QByteArray>& parameters)
{
    info.parameters = parameters;
    return info;
}

} // namespace

// Starts from a fresh info instead of programInfo(), as this command names no app, profile or
// step.
void prepareSetSendingConfig(GenericRequest& request, quint32 interval, bool sendingFlag)
{
    StandCommandInfo info;
    info.setSendingConfig(interval, sendingFlag);
    request.setCommand(CommandId::SetSendingConfig, info);
}

void prepareFindHomePos(GenericRequest& request)
{
    request.setCommand(CommandId::FindHomePos);
}

void prepareResetTravelDistance(GenericRequest& request)
{
    request.setCommand(CommandId::ResetTravelDistance);
}

void prepareStartSending(GenericRequest& request)
{
    request.setCommand(CommandId::StartSending);
}

void prepareStopSending(GenericRequest& request)
{
    request.setCommand(CommandId::StopSending);
}

void prepareGetProfileCnt(GenericRequest& request, App app)
{
    request.setCommand(CommandId::GetProfileCnt, programInfo(app));
}

void prepareSetActiveProfile(GenericRequest& request, App app, int profileIndex)
{
    request.setCommand(CommandId::SetActiveProfile, programInfo(app, profileIndex));
}

void prepareStartAndSend(GenericRequest& request)
{
    request.setCommand(CommandId::StartAndSend);
}

void prepareReset(GenericRequest& request)
{
    request.setCommand(CommandId::Reset);
}

void prepareGetMaxStepCnt(GenericRequest& request, App app)
{
    request.setCommand(CommandId::GetMaxStepCnt, programInfo(app));
}

void prepareGetProfile(GenericRequest& request, App app, int profileIndex)
{
    request.setCommand(CommandId::GetProfile, programInfo(app, profileIndex));
}

// The raw fields go into the command as given; neither their number nor their content is checked
// here.
void prepareSetProfile(GenericRequest& request, App app, int profileIndex,
                       const QList<QByteArray>& parameters)
{
    request.setCommand(CommandId::SetProfile,
                       withParameters(programInfo(app, profileIndex), parameters));
}

void prepareGetStep(GenericRequest& request, App app, int profileIndex, int stepIndex)
{
    request.setCommand(CommandId::GetStep, programInfo(app, profileIndex, stepIndex));
}

void prepareSetStep(GenericRequest& request, App app, int profileIndex, int stepIndex,
                    const QList<QByteArray>& parameters)
{
    request.setCommand(CommandId::SetStep,
                       withParameters(programInfo(app, profileIndex, stepIndex), parameters));
}

void prepareGetID(GenericRequest& request, App app, int profileIndex)
{
    request.setCommand(CommandId::GetID, programInfo(app, profileIndex));
}

// Both values are doubles, so the compiler does not notice when a caller swaps them.
void prepareSetPosition(GenericRequest& request, double position, double speed)
{
    StandCommandInfo info;
    info.setPosition(position, speed);
    request.setCommand(CommandId::SetPosition, info);
}

void prepareStop(GenericRequest& request)
{
    request.setCommand(CommandId::Stop);
}

void prepareGetForce(GenericRequest& request)
{
    request.setCommand(CommandId::GetForce);
}

// Its users take the result as an index from 0, the same one they gave to the prepare call.
int commandProfileIndex(const GenericRequest& request)
{
    return request.commandInfo().profileIndex();
}

int commandStepIndex(const GenericRequest& request)
{
    return request.commandInfo().stepIndex();
}

quint32 commandInterval(const GenericRequest& request)
{
    return request.commandInfo().interval();
}

QVariant commandReply(const GenericRequest& request)
{
    return request.reply();
}

} // namespace Ryn::Communication::Stand
