#pragma once

#include "common/modules/ModuleTimings.h"

#include <QHostAddress>
#include <QtGlobal>

namespace Common::Communication {

// Where module objects send: the broadcast address and the UDP port behind
// each management port. A module's kind and letter case follow the management
// port it is known by; its socket talks to the port mapped from it. Tests map
// the three ports to simulated modules and the broadcast to a loopback stand-in.
struct ModuleEnvironment
{
    static constexpr quint16 kTibboPort = 65535;
    static constexpr quint16 kEspPort = 65534;
    static constexpr quint16 kEspUpperCasePort = 65533;

    QHostAddress broadcast{QHostAddress::Broadcast};
    quint16 tibboSocketPort = kTibboPort;
    quint16 espSocketPort = kEspPort;
    quint16 espUpperCaseSocketPort = kEspUpperCasePort;
    ModuleTimings timings;

    // The port a socket sends to for a management port; the port itself when unknown.
    quint16 socketPort(quint16 managementPort) const;
};

} // namespace Common::Communication
