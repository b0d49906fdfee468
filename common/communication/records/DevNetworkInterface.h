#pragma once

#include "common/communication/records/ConnectionInfo.h"
#include "common/communication/records/ReachabilityInfo.h"
#include "common/communication/records/TibboSpecificInfo.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <optional>

// One serial-to-network module as the program sees it: addressing, data
// connection, serial settings, MAC and the PC interface it was found through.
class DevNetworkInterface
{
public:
    bool dhcp() const { return m_dhcp; }
    void setDhcp(bool dhcp) { m_dhcp = dhcp; }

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

    int udpPort() const { return m_udpPort; }
    void setUdpPort(int port) { m_udpPort = port; }

    int port() const { return m_port; }
    void setPort(int port) { m_port = port; }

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

    quint64 intMac() const { return m_intmac; }
    void setIntMac(quint64 mac) { m_intmac = mac; }

    // Set once a module object has filled the record; never cleared.
    bool isValid() const { return m_valid; }
    void setValid() { m_valid = true; }

    quint32 baudRate() const { return m_baudRate; }
    void setBaudRate(quint32 baudRate) { m_baudRate = baudRate; }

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

    std::optional<bool> addressObtainedOverride() const { return m_addressObtainedOverride; }
    void setAddressObtainedOverride(const std::optional<bool>& value)
    {
        m_addressObtainedOverride = value;
    }

    bool isServerMode() const { return m_routingMode == 0; }
    bool isUdpPort65533() const { return quint16(m_udpPort) == 65533; }

    Common::Communication::ReachabilityInfo reachabilityInfo() const;

    // Equal when the module would be addressed the same way and would open
    // the same data connection; host side, MAC and serial settings do not count.
    bool operator==(const DevNetworkInterface& other) const;
    bool operator!=(const DevNetworkInterface& other) const { return !(*this == other); }

    void dump() const;

private:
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
    std::optional<Common::Communication::TibboSpecificInfo> m_tibboSpecificInfo;
    std::optional<bool> m_addressObtainedOverride;
};

Q_DECLARE_METATYPE(DevNetworkInterface)

// 0 "TCP", 1 "UDP", anything else "fail".
QString transportProtocolStr(int protocol);
// 0 "server", 1 "client", anything else "server/client".
QString routingModeStr(int mode);

namespace Common::Communication {

// How the PC reaches the device behind the module: it connects to a module in
// server mode, and listens for a module that connects itself.
ConnectionInfo connectionInfoFromInterface(const DevNetworkInterface& iface);

// Hexadecimal MAC text ("00:1A:2B:3C:4D:5E", "00-1a-..." or bare digits) to a
// number; 0 when it does not read.
quint64 macFromText(const QByteArray& text);
quint64 macFromText(QByteArray&& text);

// Hexadecimal pairs joined by the separator, at least six pairs.
QByteArray macToStr(quint64 mac, char separator, bool upperCase);
QByteArray macToStrLower(quint64 mac);
QByteArray macToStrUpper(quint64 mac);

// The dotted-decimal form that Tibbo modules use: six decimal bytes
// ("0.36.119.1.2.3"). Reading gives nothing unless every part is 0 to 255.
QByteArray macToDotted(quint64 mac);
std::optional<quint64> macFromDotted(const QByteArray& text);

} // namespace Common::Communication
