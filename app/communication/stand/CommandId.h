#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace Ryn::Communication::Stand {

// The stand's commands; the number is also the command id reported with the
// outcome of a command.
enum class CommandId : quint32 {
    GetInfo = 0,
    Echo = 1,
    EchoAnyReply = 2,
    SetSendingConfig = 3,
    FindHomePos = 4,
    ResetTravelDistance = 5,
    StartSending = 6,
    StopSending = 7,
    GetProfileCnt = 8,
    SetActiveProfile = 9,
    StartAndSend = 10,
    Reset = 11,
    GetMaxStepCnt = 12,
    GetStepCnt = 13,
    GetProfile = 14,
    SetProfile = 15,
    GetStep = 16,
    SetStep = 17,
    GetID = 18,
    SetPosition = 19,
    Stop = 20,
    GetForce = 21,
    GetPosition = 22,
    // A request that has no command yet; no stand command answers to it.
    None = 23,
};

// The text before "(" in the request line; empty for the fixed lines and for
// ids outside the vocabulary.
QByteArray commandName(CommandId id);

} // namespace Ryn::Communication::Stand
