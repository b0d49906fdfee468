#pragma once

#include <QHostAddress>

namespace TestSupport {

// Loopback addresses for network-module tests: the PC interface, two modules,
// and the address that stands in for the broadcast address.
inline const QHostAddress kPcAddress{QStringLiteral("127.0.0.1")};
inline const QHostAddress kModuleAddress{QStringLiteral("127.0.0.2")};
inline const QHostAddress kOtherModuleAddress{QStringLiteral("127.0.0.3")};
inline const QHostAddress kBroadcastStandIn{QStringLiteral("127.0.0.9")};

} // namespace TestSupport
