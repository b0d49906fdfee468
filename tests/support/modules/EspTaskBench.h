/*
 * Ties a simulated module, an environment aimed at its port, a UDP requester and the facade
 * together, with a spy on the facade's finished signal. The module comes first because its bound
 * port feeds the environment and the requester. A test starts an action on the facade, waits with
 * finishedWith() and can then check the traffic through sentLog().
 */
#pragma once

#include "common/communication/log/Logger.h"
#include "common/modules/EspTaskFacade.h"
#include "common/modules/EspUdp.h"
#include "tests/support/modules/LoopbackModuleEnvironment.h"
#include "tests/support/modules/SimulatedEspModule.h"

#include <QSignalSpy>

namespace TestSupport {

// An ESP task facade over a requester towards one simulated module at
// 127.0.0.2, which also takes what is sent to the broadcast stand-in.
struct EspTaskBench
{
    explicit EspTaskBench(bool port65533 = false)
        : module(kModuleAddress, port65533)
        , env(loopbackModuleEnvironment(0, module.port(), module.port()))
        , udp(kPcAddress, logger, module.port())
        , facade(port65533, nullptr, env)
        , finished(&facade, &Common::Communication::EspTaskFacade::finished)
    {
        module.listenOnBroadcast(kBroadcastStandIn);
        udp.setBroadcastAddress(env.broadcast);
        udp.setDefaultTimeout(env.timings.replyTimeoutMs);
        facade.setRequester(&udp);
    }

    Common::Communication::ModuleAddressInfo address(
        const QString& localNetmask = QStringLiteral("255.0.0.0")) const
    {
        return {kModuleAddress, kPcAddress, QHostAddress(localNetmask), module.mac()};
    }

    bool finishedWith(bool success, int timeoutMs = 5000)
    {
        // QSignalSpy::wait() only notices a further emission, so it is skipped when the signal has
        // already come.
        if (finished.isEmpty() && !finished.wait(timeoutMs))
            return false;
        // A second finished signal makes this false even if the first one carried the expected
        // result.
        return finished.size() == 1 && finished.first().first().toBool() == success;
    }

    // What was sent, each as "<interface> <datagram>" from the log.
    QList<QByteArray> sentLog()
    {
        QList<QByteArray> sent;
        // Records are taken out of the logger, so a second call returns only what was logged
        // since.
        while (logger.hasData()) {
            const auto record = logger.takeFirst();
            if (!record.incoming)
                sent.append(record.interface.section(QLatin1Char(','), 0, 0).toLatin1() + ' '
                            + record.data);
        }
        return sent;
    }

    // Members are built in this order and destroyed in reverse, so the facade goes before the
    // requester and logger it uses.
    SimulatedEspModule module;
    Common::Communication::Logger logger;
    Common::Communication::ModuleEnvironment env;
    Common::Communication::EspUdp udp;
    Common::Communication::EspTaskFacade facade;
    QSignalSpy finished;
};

} // namespace TestSupport
