/*
 * Filters a pty's incoming bytes by the terminal's current baud rate.
 */
#include "tests/support/search/RateGatedEndpoint.h"

#include "tests/support/device/PtyBaudRate.h"

namespace TestSupport {

RateGatedEndpoint::RateGatedEndpoint(PtyPair& pty, int baudRate, QObject* parent)
    : DeviceEndpoint(parent), m_pty(pty), m_baudRate(baudRate)
{
    // The rate is read afresh for each chunk; bytes at another rate are dropped, not queued.
    connect(&m_pty, &DeviceEndpoint::bytesReceived, this, [this](const QByteArray& data) {
        if (ptyBaudRate(m_pty.slavePath()) == m_baudRate)
            emit bytesReceived(data);
    });
}

} // namespace TestSupport
