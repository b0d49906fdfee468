/*
 * Holds the record as plain values: setters store what they are given without checking it or
 * changing another field. The host side (PC address, netmask, management port) comes from
 * foundModuleRecord, the module's own settings from applyModuleConfig. A caller that changes one
 * value must therefore keep the related ones consistent itself.
 */
#pragma once

#include <QHostAddress>
#include <QtGlobal>

#include <optional>

namespace Common::Communication {

// Settings that only Tibbo modules have (IB and RC).
struct TibboSpecificInfo
{
    bool ibFlag = false;
    bool onTheFlyCommandsEnabled = false;
};

} // namespace Common::Communication

// One serial-to-network module as the program sees it: addressing, data
// connection, serial settings, MAC and the PC interface it was found through.
class DevNetworkInterface
{
public:
    bool dhcp() const { return m_dhcp; }
    void setDhcp(bool dhcp) { m_dhcp = dhcp; }

    // Does not take the override below into account; a reader who wants that must ask for it as
    // well.
    bool addressObtained() const { return m_addressObtained; }
    void setAddressObtained(bool obtained) { m_addressObtained = obtained; }

    // 0 server (the module listens), 1 client (the module connects), 2 server/client.
    int routingMode() const { return m_routingMode; }
    void setRoutingMode(int mode) { m_routingMode = mode; }

    // 0 TCP, 1 UDP.
    int transportProtocol() const { return m_transportProtocol; }
    void setTransportProtocol(int protocol) { m_transportProtocol = protocol; }

    QHostAddress hostNetmask() const { return m_hostNetmask; }
    void setHostNetmask(const QHostAddress& netmask) { m_hostNetmask = netmask; }

    // The module's management port, not the port of the data connection.
    int udpPort() const { return m_udpPort; }
    void setUdpPort(int port) { m_udpPort = port; }

    // The data connection's port. applyModuleConfig stores the module's own port here in routing
    // mode 0 and the remote port in the other modes, so it has to be read together with
    // routingMode.
    int port() const { return m_port; }
    void setPort(int port) { m_port = port; }

    // Address of the PC interface; the module's own address is deviceIp.
    QHostAddress hostIp() const { return m_hostIp; }
    void setHostIp(const QHostAddress& ip) { m_hostIp = ip; }

    QHostAddress deviceIp() const { return m_deviceIp; }
    void setDeviceIp(const QHostAddress& ip) { m_deviceIp = ip; }

    QHostAddress remoteIp() const { return m_remoteIp; }
    void setRemoteIp(const QHostAddress& ip) { m_remoteIp = ip; }

    QHostAddress netmask() const { return m_netmask; }
    void setNetmask(const QHostAddress& netmask) { m_netmask = netmask; }

    QHostAddress gateway() const { return m_gateway; }
    void setGateway(const QHostAddress& gateway) { m_gateway = gateway; }

    // A MAC address has 48 bits, so it fits with the upper 16 bits unused.
    quint64 intMac() const { return m_intmac; }
    void setIntMac(quint64 mac) { m_intmac = mac; }

    // Set once a module object has filled the record; never cleared.
    bool isValid() const { return m_valid; }
    void setValid() { m_valid = true; }

    quint32 baudRate() const { return m_baudRate; }
    void setBaudRate(quint32 baudRate) { m_baudRate = baudRate; }

    // Kept as the number the module's configuration gives; nothing here interprets it.
    quint32 parity() const { return m_parity; }
    void setParity(quint32 parity) { m_parity = parity; }

    std::optional<Common::Communication::TibboSpecificInfo> tibboSpecificInfo() const
    {
        return m_tibboSpecificInfo;
    }
    void setTibboSpecificInfo(const std::optional<Common::Communication::TibboSpecificInfo>& info)
    {
        m_tibboSpecificInfo = info;
    }

    // Three states: empty means no override was given, which differs from an override of false.
    std::optional<bool> addressObtainedOverride() const { return m_addressObtainedOverride; }
    void setAddressObtainedOverride(const std::optional<bool>& value)
    {
        m_addressObtainedOverride = value;
    }

private:
    // With these defaults a new record reads as a TCP server without DHCP, with null addresses and
    // ports 0, and is not valid.
    bool m_dhcp = false;
    bool m_addressObtained = false;
    int m_routingMode = 0;
    int m_transportProtocol = 0;
    QHostAddress m_hostNetmask;
    int m_udpPort = 0;
    int m_port = 0;
    QHostAddress m_hostIp;
    QHostAddress m_deviceIp;
    QHostAddress m_remoteIp;
    QHostAddress m_netmask;
    QHostAddress m_gateway;
    quint64 m_intmac = 0;
    bool m_valid = false;
    quint32 m_baudRate = 0;
    quint32 m_parity = 0;
    // Empty until set, so a module without this information can be told from one whose flags are
    // both false.
    std::optional<Common::Communication::TibboSpecificInfo> m_tibboSpecificInfo;
    std::optional<bool> m_addressObtainedOverride;
};
