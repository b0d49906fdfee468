/*
 * Passes incoming port names through one prefix-stripping step, in the constructor and the setter
 * alike, so that the equality test can compare stored names directly.
 */
#include "common/communication/records/SerialConnectionInfo.h"

#include <QLatin1String>

namespace Common::Communication {

namespace {

// Prefixes that QSerialPort strips from a system location to give portName().
const QLatin1String kDevicePrefixes[] = {
    QLatin1String("/dev/"),
    QLatin1String("\\\\.\\"),
    QLatin1String("//./"),
};

} // namespace

SerialConnectionInfo::SerialConnectionInfo(const QString& portName, int baudRate,
                                           const QString& label)
    : m_portName(normalizedPortName(portName))
    , m_baudRate(baudRate)
    , m_label(label)
{
}

void SerialConnectionInfo::setPortName(const QString& portName)
{
    m_portName = normalizedPortName(portName);
}

// At most one prefix is removed: "/dev/pts/3" loses five characters and gives "pts/3", while
// "COM5" matches no prefix and comes back whole.
QString SerialConnectionInfo::normalizedPortName(const QString& portName)
{
    for (const QLatin1String& prefix : kDevicePrefixes) {
        if (portName.startsWith(prefix))
            return portName.mid(prefix.size());
    }
    return portName;
}

bool SerialConnectionInfo::operator==(const SerialConnectionInfo& other) const
{
    return m_portName == other.m_portName && m_baudRate == other.m_baudRate;
}

} // namespace Common::Communication
