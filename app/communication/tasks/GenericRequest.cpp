/*
 * Carries any stand command to an NStand target: setCommand stores the parameters and prepares the
 * base request, whose send() then calls sendCommand here.
 */
#include "app/communication/tasks/GenericRequest.h"

#include "app/communication/stand/NStand.h"

namespace Ryn::Communication::Stand {

GenericRequest::GenericRequest(QObject* parent) : CommunicationRequest(parent) {}

void GenericRequest::setCommand(CommandId id, const StandCommandInfo& info)
{
    m_info = info;
    prepare(int(id));
}

bool GenericRequest::sendCommand()
{
    auto* stand = qobject_cast<NStand*>(target());
    // A target that is not an NStand counts as a refusal, so send() ends the request as NotSent.
    if (!stand)
        return false;
    return stand->commandTarget()->requestCommand(
        NStand::Request(CommandId(expectedCommand()), QVariant::fromValue(m_info)), std::nullopt,
        std::nullopt);
}

bool GenericRequest::sendCommandAgain()
{
    auto* stand = qobject_cast<NStand*>(target());
    return stand && stand->repeatUrgentCommand(CommandId(expectedCommand()));
}

void GenericRequest::parseReply(const QVariant& reply)
{
    // Failed runs do not get here, so the previous reply stays readable after them.
    m_reply = reply;
}

} // namespace Ryn::Communication::Stand

#include "moc_GenericRequest.cpp"
