#pragma once

#include "tests/support/search/PtyInterfaceFactory.h"

namespace TestSupport {

// TCP client links for LAN client records (leaving through the record's PC
// address when it names one), serial links on ptys for serial records.
class LanInterfaceFactory : public Common::Communication::IInterfaceFactory
{
public:
    static constexpr int kConnectTimeoutMs = 500;
    static constexpr int kDisconnectTimeoutMs = 1000;

    Common::Communication::CInterface* createInterface(
        const Common::Communication::ConnectionInfo& connection) override;

private:
    PtyInterfaceFactory m_serial;
};

} // namespace TestSupport
