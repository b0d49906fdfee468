/*
 * Maps a request to a command object and sorts received lines into status, data and echo replies.
 * createCommand lets commandFor pick the class and its arguments, then decides from the finished
 * object whether it needs an echo barrier. An id without a command, or a missing program where one
 * is written, ends as null, so callers must check the result. Nothing is kept between calls.
 */
#include "app/communication/stand/StandCommandCreator.h"

#include "app/communication/stand/CommandDevInfoStand.h"
#include "app/communication/stand/CommandEchoStand.h"
#include "app/communication/stand/CommandGetFroce.h"
#include "app/communication/stand/CommandGetInt.h"
#include "app/communication/stand/CommandGetStr.h"
#include "app/communication/stand/CommandId.h"
#include "app/communication/stand/CommandSendString.h"
#include "app/communication/stand/CommandSetConfig.h"
#include "app/communication/stand/CommandStartRun.h"
#include "app/communication/stand/StandCommandInfo.h"
#include "app/communication/stand/StandReplyLine.h"
#include "app/stand/programs/App.h"

namespace Ryn::Communication {

namespace {

using Stand::CommandId;

QByteArray programLetter(qint32 app)
{
    switch (static_cast<App>(app)) {
    case App::Peak: return QByteArrayLiteral("P");
    case App::Cycle: return QByteArrayLiteral("C");
    case App::Step: return QByteArrayLiteral("S");
    case App::Advanced: return QByteArrayLiteral("A");
    default: return QByteArray();
    }
}

// Has to name the same ids whose case in commandFor passes letter. An id added there but not here
// would go out with the default app 0 when the request names no program.
bool writesProgramLetter(CommandId id)
{
    switch (id) {
    case CommandId::GetProfileCnt:
    case CommandId::SetActiveProfile:
    case CommandId::GetMaxStepCnt:
    case CommandId::GetStepCnt:
    case CommandId::GetProfile:
    case CommandId::SetProfile:
    case CommandId::GetStep:
    case CommandId::SetStep:
    case CommandId::GetID:
        return true;
    default:
        return false;
    }
}

template <typename T>
T* make(CommandId id, const QList<QByteArray>& arguments)
{
    auto* command = new T;
    command->setName(Stand::commandName(id));
    command->setArguments(arguments);
    return command;
}

} // namespace

Common::Communication::Command* StandCommandCreator::createCommand(
    const Common::Communication::DevCommandInfo<>& request)
{
    Common::Communication::Command* command = commandFor(request);
    // Replies carry no id: one that may have taken its own answer for
    // another's syncs with the stand's echo before it is written again (one
    // written once never is).
    if (command && command->repliesWithStatus() && !command->writtenOnce())
        command->setEchoBarrier(CommandEchoStand::kRequest, CommandEchoStand::kEcho);
    // A read's refusal may be another command's, sent out of its turn: the
    // echo tells whether the read's own answer comes before it.
    else if (command && !command->repliesWithStatus())
        command->setEchoBarrier(CommandEchoStand::kRequest, CommandEchoStand::kEcho, true);
    return command;
}

Common::Communication::Command* StandCommandCreator::commandFor(
    const Common::Communication::DevCommandInfo<>& request)
{
    const int rawId = request.commandId();
    // Tested ahead of the range check and the argument, so GetInfo needs no StandCommandInfo and
    // its number may lie anywhere.
    if (rawId == int(CommandId::GetInfo))
        return new CommandDevInfoStand;
    // Checked on the plain int before the cast: past this point an unlisted id falls into the
    // default case and would be sent as a command without arguments.
    if (rawId < 0 || rawId > int(CommandId::GetForce))
        return nullptr;
    const auto id = static_cast<CommandId>(rawId);

    // An argument of another type, or none, reads as a default StandCommandInfo: hasApp false,
    // profile 1, step 1. GetStepCnt is then refused below, while Reset goes out normally.
    const StandCommandInfo info = request.argument().value<StandCommandInfo>();
    if (writesProgramLetter(id) && !info.hasApp)
        return nullptr;

    const QByteArray letter = programLetter(info.app);
    const QByteArray profile = QByteArray::number(info.profile);
    const QByteArray step = QByteArray::number(info.step);

    switch (id) {
    case CommandId::Echo:
        return new CommandEchoStand(true, nullptr);
    case CommandId::EchoAnyReply:
        return new CommandEchoStand;
    case CommandId::SetSendingConfig:
        // The flag comes first here, though setSendingConfig takes the interval first.
        return new CommandSetConfig(info.sendingFlag(), info.interval());
    case CommandId::GetProfileCnt:
    case CommandId::GetMaxStepCnt:
        return make<CommandGetInt>(id, {letter});
    case CommandId::GetStepCnt:
        return make<CommandGetInt>(id, {letter, profile});
    case CommandId::GetProfile:
    case CommandId::GetID:
        return make<CommandGetStr>(id, {letter, profile});
    case CommandId::GetStep:
        return make<CommandGetStr>(id, {letter, profile, step});
    case CommandId::SetActiveProfile:
        return make<CommandSendString>(id, {letter, profile});
    case CommandId::SetProfile:
        // The parameters follow the address in the order given: Step, profile 2 and parameters a,
        // b make the arguments S, 2, a, b. The list type is spelled out because a bare braced list
        // cannot be an operand of +.
        return make<CommandSendString>(id, QList<QByteArray>{letter, profile} + info.parameters);
    case CommandId::SetStep:
        return make<CommandSendString>(id,
                                       QList<QByteArray>{letter, profile, step} + info.parameters);
    case CommandId::SetPosition:
        // Six significant digits, not six decimals: 123.45678 is written as 123.457 and 2.5 stays
        // 2.5.
        return make<CommandSendString>(id, {QByteArray::number(info.position(), 'g', 6),
                                            QByteArray::number(info.speed(), 'g', 6)});
    case CommandId::GetForce:
        return new CommandGetFroce;
    case CommandId::StartAndSend:
        return make<CommandStartRun>(id, {});
    case CommandId::Stop: {
        // StandCommandRequester sends a stop as an urgent command, past the one on its way, so
        // answers to earlier commands may still be due when it goes out.
        auto* stop = make<CommandSendString>(id, {});
        stop->setOwedRepliesKept(true);
        return stop;
    }
    default:
        // FindHomePos, ResetTravelDistance, StartSending, StopSending,
        // Reset: no arguments.
        return make<CommandSendString>(id, {});
    }
}

bool StandCommandCreator::isStatusReply(const QByteArray& line) const
{
    return Stand::isStatusLine(line);
}

bool StandCommandCreator::isDataReply(const QByteArray& line) const
{
    // The Stand qualifier is needed: the bare name would find this method and call itself without
    // end.
    return Stand::isDataReply(line);
}

bool StandCommandCreator::isEchoReply(const QByteArray& line) const
{
    return line == CommandEchoStand::kEcho;
}

} // namespace Ryn::Communication
