#pragma once

#include "common/modules/ModuleConfig.h"
#include "common/modules/ModuleEnvironment.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/modules/LoopbackModuleAddresses.h"

namespace TestSupport {

// Short waits for module tests.
inline const int kTestReplyTimeoutMs = scaledMs(250);
constexpr int kTestPauseMs = 60;

// Module objects that talk to simulated modules: the broadcast goes to the
// loopback stand-in and each management port to the simulator's port.
inline Common::Communication::ModuleEnvironment loopbackModuleEnvironment(
    quint16 tibboPort, quint16 espPort = 0, quint16 espUpperCasePort = 0)
{
    Common::Communication::ModuleEnvironment env;
    env.broadcast = kBroadcastStandIn;
    env.tibboSocketPort = tibboPort;
    env.espSocketPort = espPort;
    env.espUpperCaseSocketPort = espUpperCasePort;
    env.timings.replyTimeoutMs = kTestReplyTimeoutMs;
    env.timings.tibboRestartPauseMs = kTestPauseMs;
    env.timings.onTheFlyPauseMs = kTestPauseMs;
    env.timings.espReadBackPauseMs = kTestPauseMs;
    return env;
}

// Client mode towards the PC on port 1001: what a simulated module at
// 127.0.0.2 holds after writing it reads back equal.
inline Common::Communication::ModuleConfig loopbackClientConfig()
{
    Common::Communication::ModuleConfig config;
    config.ip = kModuleAddress;
    config.gateway = kPcAddress;
    config.netmask = QHostAddress(QStringLiteral("255.0.0.0"));
    config.remoteIp = kPcAddress;
    config.port = 1001;
    config.remotePort = 1001;
    config.routingMode = 1;
    config.baud = 115200;
    return config;
}

} // namespace TestSupport
