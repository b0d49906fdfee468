#pragma once

#include "tests/support/TimeFactor.h"
#include "tests/support/search/PtyInterfaceFactory.h"

namespace TestSupport {

// TCP client links for LAN client records (leaving through the record's PC
// address when it names one), serial links on ptys for serial records.
class LanInterfaceFactory : public Common::Communication::IInterfaceFactory
{
public:
    static inline const int kConnectTimeoutMs = scaledMs(500);
    static inline const int kDisconnectTimeoutMs = scaledMs(1000);

    Common::Communication::CInterface* createInterface(
        const Common::Communication::ConnectionInfo& connection) override;

private:
    PtyInterfaceFactory m_serial;
};

} // namespace TestSupport
