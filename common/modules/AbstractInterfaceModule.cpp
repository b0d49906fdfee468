/*
 * Fills a module's record in two steps: first what the search knows, then the settings the module
 * reported.
 */
#include "common/modules/AbstractInterfaceModule.h"

namespace Common::Communication {

AbstractInterfaceModule::AbstractInterfaceModule(QObject* parent)
    : QObject(parent)
{
}

DevNetworkInterface foundModuleRecord(const QHostAddress& localIp, const QHostAddress& localNetmask,
                                      int managementPort, quint64 mac, bool addressObtained)
{
    DevNetworkInterface iface;
    iface.setHostIp(localIp);
    iface.setHostNetmask(localNetmask);
    iface.setUdpPort(managementPort);
    iface.setIntMac(mac);
    iface.setAddressObtained(addressObtained);
    // Valid here means only that the record was filled; the module's own settings still have their
    // defaults.
    iface.setValid();
    return iface;
}

void applyModuleConfig(DevNetworkInterface& iface, const ModuleConfig& config)
{
    iface.setDhcp(config.dhcp);
    iface.setDeviceIp(config.ip);
    iface.setGateway(config.gateway);
    iface.setNetmask(config.netmask);
    iface.setRemoteIp(config.remoteIp);
    // With port 1001 and remote port 5000, mode 0 records 1001, modes 1 and 2 record 5000.
    iface.setPort(config.routingMode != 0 ? config.remotePort : config.port);
    iface.setRoutingMode(config.routingMode);
    iface.setTransportProtocol(config.protocol);
    iface.setBaudRate(config.baud);
    iface.setParity(config.parity);
}

} // namespace Common::Communication

#include "moc_AbstractInterfaceModule.cpp"
