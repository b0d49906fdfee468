/*
 * Maps each stand command id listed here to the command word of the same spelling, and any other
 * id to an empty name. The word comes without the parentheses and line end that a request such as
 * "GetForce()\r\n" carries, so whoever builds a request from it has to add them.
 */
#include "app/communication/stand/CommandId.h"

namespace Ryn::Communication::Stand {

QByteArray commandName(CommandId id)
{
    switch (id) {
    case CommandId::SetSendingConfig: return QByteArrayLiteral("SetSendingConfig");
    case CommandId::FindHomePos: return QByteArrayLiteral("FindHomePos");
    case CommandId::ResetTravelDistance: return QByteArrayLiteral("ResetTravelDistance");
    case CommandId::StartSending: return QByteArrayLiteral("StartSending");
    case CommandId::StopSending: return QByteArrayLiteral("StopSending");
    case CommandId::GetProfileCnt: return QByteArrayLiteral("GetProfileCnt");
    case CommandId::SetActiveProfile: return QByteArrayLiteral("SetActiveProfile");
    case CommandId::StartAndSend: return QByteArrayLiteral("StartAndSend");
    case CommandId::Reset: return QByteArrayLiteral("Reset");
    case CommandId::GetMaxStepCnt: return QByteArrayLiteral("GetMaxStepCnt");
    case CommandId::GetStepCnt: return QByteArrayLiteral("GetStepCnt");
    case CommandId::GetProfile: return QByteArrayLiteral("GetProfile");
    case CommandId::SetProfile: return QByteArrayLiteral("SetProfile");
    case CommandId::GetStep: return QByteArrayLiteral("GetStep");
    case CommandId::SetStep: return QByteArrayLiteral("SetStep");
    case CommandId::GetID: return QByteArrayLiteral("GetID");
    case CommandId::SetPosition: return QByteArrayLiteral("SetPosition");
    case CommandId::Stop: return QByteArrayLiteral("Stop");
    case CommandId::GetForce: return QByteArrayLiteral("GetForce");
    case CommandId::GetPosition: return QByteArrayLiteral("GetPosition");
    // An id added to the enum without a case here lands in this branch, and having a default keeps
    // the usual compiler warning for unhandled enumerators quiet, so the caller just gets an empty
    // name.
    default: return QByteArray();
    }
}

} // namespace Ryn::Communication::Stand
