#pragma once

#include "common/communication/log/Logger.h"
#include "common/modules/TibboTaskFacade.h"
#include "common/modules/TibboUdp.h"
#include "tests/support/modules/LoopbackModuleEnvironment.h"
#include "tests/support/modules/SimulatedTibboModule.h"

#include <QSignalSpy>

namespace TestSupport {

// A Tibbo task facade over a requester towards one simulated module at
// 127.0.0.2, which also takes what is sent to the broadcast stand-in.
struct TibboTaskBench
{
    TibboTaskBench()
    {
        module.listenOnBroadcast(kBroadcastStandIn);
        udp.setBroadcastAddress(env.broadcast);
        udp.setDefaultTimeout(env.timings.replyTimeoutMs);
        facade.setRequester(&udp);
    }

    // The module seen through the PC interface 127.0.0.1 with this netmask.
    Common::Communication::ModuleAddressInfo address(
        const QString& localNetmask = QStringLiteral("255.0.0.0"),
        const QHostAddress& moduleIp = kModuleAddress) const
    {
        return {moduleIp, kPcAddress, QHostAddress(localNetmask), module.mac()};
    }

    bool finishedWith(bool success, int timeoutMs = 5000)
    {
        if (finished.isEmpty() && !finished.wait(timeoutMs))
            return false;
        return finished.size() == 1 && finished.first().first().toBool() == success;
    }

    SimulatedTibboModule module{kModuleAddress};
    Common::Communication::Logger logger;
    Common::Communication::ModuleEnvironment env = loopbackModuleEnvironment(module.port());
    Common::Communication::TibboUdp udp{kPcAddress, logger, nullptr, module.port()};
    Common::Communication::TibboTaskFacade facade{nullptr, env};
    QSignalSpy finished{&facade, &Common::Communication::TibboTaskFacade::finished};
};

} // namespace TestSupport
