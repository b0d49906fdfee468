#pragma once

#include "tests/support/PtyPair.h"

namespace TestSupport {

// A device that hears its pty only at its own baud rate, as a real serial
// device hears nothing but noise at any other: received bytes are passed on
// only while the program has set that rate on the terminal.
//
//   PtyPair pty;
//   RateGatedEndpoint at9600(pty, 9600);
//   SimulatedForceGauge gauge(at9600);
class RateGatedEndpoint : public DeviceEndpoint
{
    Q_OBJECT
public:
    RateGatedEndpoint(PtyPair& pty, int baudRate, QObject* parent = nullptr);

    bool write(const QByteArray& data) override { return m_pty.write(data); }
    bool isConnected() const override { return m_pty.isConnected(); }
    bool hasPendingOutput() const override { return m_pty.hasPendingOutput(); }

private:
    PtyPair& m_pty;
    int m_baudRate;
};

} // namespace TestSupport
