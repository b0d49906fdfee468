/*
 * Builds a connection record from a serial or a LAN part, shows it as text and compares it with
 * others. Each constructor sets only its own flag, and the flags, not the contents of the parts,
 * decide which part counts.
 */
#include "common/communication/records/ConnectionInfo.h"

namespace Common::Communication {

ConnectionInfo::ConnectionInfo(const SerialConnectionInfo& serial)
    : m_serial(serial)
    , m_hasSerial(true)
{
}

ConnectionInfo::ConnectionInfo(const LanConnectionInfo& lan)
    : m_lan(lan)
    , m_hasLan(true)
{
}

QString ConnectionInfo::toString() const
{
    if (m_hasSerial) {
        // A port without a label reads "ttyS0 (115200)", not "ttyS0 (,115200)".
        const QString baud = QString::number(m_serial.baudRate());
        if (m_serial.label().isEmpty())
            return QStringLiteral("%1 (%2)").arg(m_serial.portName(), baud);
        // All arguments go in with one arg() call; in a chain, a "%3" inside a port name or label
        // would itself be replaced.
        return QStringLiteral("%1 (%2,%3)").arg(m_serial.portName(), m_serial.label(), baud);
    }
    if (m_hasLan) {
        // As client the PC connects to the device, so the device's address is shown; as server it
        // shows its own.
        if (m_lan.isClient()) {
            const LanClientInfo client = m_lan.client();
            return tr("LAN (%1,%2)")
                .arg(client.deviceIp.toString(), QString::number(client.port));
        }
        const LanServerInfo server = m_lan.server();
        return tr("LAN Server (%1,%2)")
            .arg(server.hostIp.toString(), QString::number(server.port));
    }
    return tr("No interface");
}

bool ConnectionInfo::operator==(const ConnectionInfo& other) const
{
    if (m_hasSerial && other.m_hasSerial)
        return m_serial == other.m_serial;
    if (m_hasLan && other.m_hasLan)
        return m_lan == other.m_lan;
    return false;
}

} // namespace Common::Communication
