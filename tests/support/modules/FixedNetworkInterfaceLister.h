#pragma once

#include "common/search/discovery/INetworkInterfaceLister.h"
#include "tests/support/modules/LoopbackModuleAddresses.h"

namespace TestSupport {

// The interfaces a test gives the module discovery. By default an up,
// non-loopback interface holding the PC's loopback address, a loopback and a
// down interface.
class FixedNetworkInterfaceLister : public Common::Communication::INetworkInterfaceLister
{
public:
    explicit FixedNetworkInterfaceLister(
        const QHostAddress& netmask = QHostAddress(QStringLiteral("255.255.255.0")))
    {
        Interface eth{QStringLiteral("eth0"), false, true, {{kPcAddress, netmask}}};
        Interface lo{QStringLiteral("lo"), true, true, {{kPcAddress, QHostAddress("255.0.0.0")}}};
        Interface down{QStringLiteral("wlan0"), false, false,
                       {{QHostAddress(QStringLiteral("127.0.0.7")), netmask}}};
        list = {lo, eth, down};
    }

    QList<Interface> interfaces() const override { return list; }

    QList<Interface> list;
};

} // namespace TestSupport
