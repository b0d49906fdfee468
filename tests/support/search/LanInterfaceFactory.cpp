/*
 * Builds the link a test search talks through: a LAN client record becomes a TCP link with short
 * timeouts, and a record without LAN data goes on to the pty factory.
 */
#include "tests/support/search/LanInterfaceFactory.h"

#include "common/communication/links/CLAN.h"

namespace TestSupport {

Common::Communication::CInterface* LanInterfaceFactory::createInterface(
    const Common::Communication::ConnectionInfo& connection)
{
    if (!connection.hasLan())
        return m_serial.createInterface(connection);
    const Common::Communication::LanConnectionInfo lan = connection.lan();
    // A LAN record that is not a client yields null, so callers must check.
    if (!lan.isClient())
        return nullptr;
    auto* link = new Common::Communication::CLAN(lan.client().deviceIp, lan.client().port, nullptr,
                                                 kConnectTimeoutMs, kDisconnectTimeoutMs);
    if (!lan.client().hostIp.isNull())
        link->bindLocal(lan.client().hostIp);
    return link;
}

} // namespace TestSupport
