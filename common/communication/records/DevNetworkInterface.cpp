/*
 * Compares and prints a device's network settings, derives from them how the PC connects, and
 * converts MACs between number and text. The roles are mirrored: the PC is client to a device in
 * server mode, and server otherwise. As a number, a MAC has its first byte in bits 40 to 47, so
 * 00:1a:2b:3c:4d:5e is 0x001a2b3c4d5e. macFromText() reads the hex form with colons or dashes,
 * macFromDotted() the decimal form that macToDotted() writes.
 */
#include "common/communication/records/DevNetworkInterface.h"

#include "common/communication/records/LanClientInfo.h"
#include "common/communication/records/LanConnectionInfo.h"
#include "common/communication/records/LanServerInfo.h"
#include "common/communication/records/Ipv4Subnet.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

constexpr int kMacDigits = 12;
constexpr int kMacBytes = 6;

bool addressPartEqual(const DevNetworkInterface& a, const DevNetworkInterface& b)
{
    if (a.dhcp() != b.dhcp())
        return false;
    // With DHCP on both sides the stored addresses do not count, so two records that differ only
    // in deviceIp() are equal here.
    if (a.dhcp())
        return true;
    return a.deviceIp() == b.deviceIp() && a.netmask() == b.netmask()
        && a.gateway() == b.gateway();
}

bool connectionPartEqual(const DevNetworkInterface& a, const DevNetworkInterface& b)
{
    if (a.routingMode() != b.routingMode())
        return false;
    // The remote address matters only in mode 1, client; in other modes a difference is ignored.
    if (a.routingMode() == 1 && a.remoteIp() != b.remoteIp())
        return false;
    return a.port() == b.port();
}

} // namespace

Common::Communication::ReachabilityInfo DevNetworkInterface::reachabilityInfo() const
{
    using Common::Communication::isInSameSubnet;

    Common::Communication::ReachabilityInfo info;
    info.dhcp = m_dhcp;
    info.addressObtained = m_addressObtained;
    // The override can only switch the flag on: an override of false leaves m_addressObtained as
    // it is.
    if (m_addressObtainedOverride)
        info.addressObtained = *m_addressObtainedOverride || m_addressObtained;
    info.routingMode = m_routingMode;
    info.deviceInHostSubnet = isInSameSubnet(m_hostIp, m_deviceIp, m_hostNetmask);
    info.hostInDeviceSubnet = isInSameSubnet(m_hostIp, m_deviceIp, m_netmask);
    info.remoteIp = m_remoteIp;
    info.hostIp = m_hostIp;
    info.deviceIp = m_deviceIp;
    info.transportProtocol = m_transportProtocol;
    return info;
}

bool DevNetworkInterface::operator==(const DevNetworkInterface& other) const
{
    // MAC, host addresses, UDP port and transport protocol are not compared, so two devices with
    // the same settings are equal.
    return addressPartEqual(*this, other) && connectionPartEqual(*this, other);
}

void DevNetworkInterface::dump() const
{
    qDebug() << "DevNetworkInterface dump:" << "\n"
             << "m_dhcp" << m_dhcp << "\n"
             << "m_addressObtained" << m_addressObtained << "\n"
             << "routingModeStr(m_routingMode)" << routingModeStr(m_routingMode) << "\n"
             << "transportProtocolStr(m_transportProtocol)"
             << transportProtocolStr(m_transportProtocol) << "\n"
             << "m_hostNetmask" << m_hostNetmask << "\n"
             << "m_udpPort" << m_udpPort << "\n"
             << "m_port" << m_port << "\n"
             << "m_hostIp" << m_hostIp << "\n"
             << "m_deviceIp" << m_deviceIp << "\n"
             << "m_remoteIp" << m_remoteIp << "\n"
             << "m_netmask" << m_netmask << "\n"
             << "m_gateway" << m_gateway << "\n"
             << "m_intmac" << m_intmac << "\n"
             << "\nhas tibbo specific:" << m_tibboSpecificInfo.has_value() << "\n";
}

QString transportProtocolStr(int protocol)
{
    switch (protocol) {
    case 0: return QCoreApplication::translate("DevNetworkInterface", "TCP");
    case 1: return QCoreApplication::translate("DevNetworkInterface", "UDP");
    default: return QCoreApplication::translate("DevNetworkInterface", "fail");
    }
}

QString routingModeStr(int mode)
{
    switch (mode) {
    case 0: return QCoreApplication::translate("DevNetworkInterface", "server");
    case 1: return QCoreApplication::translate("DevNetworkInterface", "client");
    default: return QCoreApplication::translate("DevNetworkInterface", "server/client");
    }
}

namespace Common::Communication {

ConnectionInfo connectionInfoFromInterface(const DevNetworkInterface& iface)
{
    if (iface.isServerMode()) {
        LanClientInfo client;
        client.deviceIp = iface.deviceIp();
        client.hostIp = iface.hostIp();
        client.port = iface.port();
        return ConnectionInfo(LanConnectionInfo(client));
    }
    LanServerInfo server;
    server.hostIp = iface.hostIp();
    server.port = iface.port();
    // An incoming device is recognised by its MAC, so only the server record carries it.
    server.mac = iface.intMac();
    return ConnectionInfo(LanConnectionInfo(server));
}

quint64 macFromText(const QByteArray& text)
{
    // Text from a fixed-size buffer may go on after a zero byte; what follows would make the
    // number unreadable.
    const int nul = text.indexOf('\0');
    QString digits = QString::fromLatin1(nul < 0 ? text : text.left(nul));
    digits.remove(QLatin1Char(':')).remove(QLatin1Char('-'));
    bool ok = false;
    const quint64 mac = digits.toULongLong(&ok, 16);
    // Unreadable text and an all-zero MAC both give 0, so a caller cannot tell them apart.
    return ok ? mac : 0;
}

quint64 macFromText(QByteArray&& text)
{
    // The cast selects the const overload, so this one does not call itself.
    return macFromText(static_cast<const QByteArray&>(text));
}

QByteArray macToStr(quint64 mac, char separator, bool upperCase)
{
    // number() drops leading zeros: 0x1a2b3c4d5e gives ten digits and is padded to "001a2b3c4d5e".
    // Without the padding the pairs would stand for the wrong bytes.
    const QByteArray digits = QByteArray::number(mac, 16).rightJustified(kMacDigits, '0');
    QByteArray text;
    for (int i = 0; i < digits.size(); ++i) {
        text.append(digits.at(i));
        // A separator follows each second digit except the last one.
        if (i % 2 == 1 && i != digits.size() - 1)
            text.append(separator);
    }
    return upperCase ? text.toUpper() : text.toLower();
}

QByteArray macToStrLower(quint64 mac) { return macToStr(mac, ':', false); }
QByteArray macToStrUpper(quint64 mac) { return macToStr(mac, ':', true); }

QByteArray macToDotted(quint64 mac)
{
    QList<QByteArray> parts;
    // Runs from the highest byte down: 0x001a2b3c4d5e gives "0.26.43.60.77.94".
    for (int i = kMacBytes - 1; i >= 0; --i)
        parts.append(QByteArray::number((mac >> (8 * i)) & 0xFF));
    return parts.join('.');
}

// Bad text gives an empty optional instead of 0, so "0.0.0.0.0.0" remains a readable value.
std::optional<quint64> macFromDotted(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split('.');
    if (parts.size() != kMacBytes)
        return std::nullopt;
    quint64 mac = 0;
    for (const QByteArray& part : parts) {
        // Decimal digits only: a sign, blanks or a part above 255 would spill
        // into the neighbouring byte and name another module.
        if (part.isEmpty() || part.size() > 3)
            return std::nullopt;
        int byte = 0;
        for (const char c : part) {
            if (c < '0' || c > '9')
                return std::nullopt;
            // At most three digits get here, so the value stays below 1000 and cannot overflow
            // before the range check.
            byte = byte * 10 + (c - '0');
        }
        if (byte > 0xFF)
            return std::nullopt;
        // Moves the bytes read so far up by one: after "0.26" the value is 26, and a following 43
        // makes it 26 * 256 + 43 = 6699.
        mac = (mac << 8) | quint64(byte);
    }
    return mac;
}


} // namespace Common::Communication
