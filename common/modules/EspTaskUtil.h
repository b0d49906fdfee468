#pragma once

#include "common/modules/EspUdp.h"
#include "common/modules/ModuleTaskContext.h"

namespace Common::Communication {

// The context of one ESP task run; the port flag picks the case of the MAC
// digits in a select.
class EspTaskUtil : public ModuleTaskContext<EspUtils::CommandInfo>
{
public:
    EspTaskUtil(ICommandRequester<UdpCommand<EspUtils::CommandInfo>, bool>& requester,
                const ModuleAddressInfo& addressInfo, bool port65533)
        : ModuleTaskContext(requester, addressInfo)
        , m_port65533(port65533)
    {
    }

    bool isPort65533() const { return m_port65533; }

    // A command succeeded when nothing was awaited or its reply read as ok.
    void onCommandFinished(const EspUdpFinishedStatus& status)
    {
        OperationOutcome outcome;
        outcome.present = true;
        outcome.ok = status.finishKind == UdpFinishKind::NoReplyExpected
            || (status.finishKind == UdpFinishKind::ReplyReceived && status.response.ok);
        outcome.value = QVariant::fromValue(status);
        finishCommand(outcome);
    }

private:
    bool m_port65533;
};

} // namespace Common::Communication
