/*
 * Chooses the link class from the connection record, trying serial first and then LAN as client or
 * server, and keeps no pointer to what it creates.
 */
#include "common/communication/connection/InterfaceFactory.h"

#include "common/communication/links/CLAN.h"
#include "common/communication/links/CLANServer.h"
#include "common/communication/links/CRS232.h"

namespace Common::Communication {

InterfaceFactory::InterfaceFactory(ServersManager& servers) : m_servers(servers) {}

CInterface* InterfaceFactory::createInterface(const ConnectionInfo& connection)
{
    if (connection.hasSerial()) {
        const SerialConnectionInfo serial = connection.serial();
        return new CRS232(serial.portName(), serial.baudRate(), serial.label());
    }
    // A record with neither serial nor LAN data yields null, which ConnectionCreator turns into
    // false and ConnectionManager into couldNotConnect.
    if (!connection.hasLan())
        return nullptr;
    const LanConnectionInfo lan = connection.lan();
    if (lan.isClient()) {
        const LanClientInfo client = lan.client();
        auto* link = new CLAN(client.deviceIp, client.port);
        link->bindLocal(client.hostIp);
        return link;
    }
    const LanServerInfo server = lan.server();
    auto* link = new CLANServer(server.hostIp, server.port, server.mac);
    link->setServersManager(&m_servers);
    return link;
}

} // namespace Common::Communication
