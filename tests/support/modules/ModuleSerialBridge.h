#pragma once

#include "tests/support/DeviceEndpoint.h"

#include <QByteArray>

namespace TestSupport {

class SimulatedTibboModule;

// The serial side of a simulated Tibbo module: bytes pass between the data
// connection (any endpoint, usually a LoopbackTcpPeer on the module's
// address) and the device only while the module's baud rate setting ("BR")
// is the device's own rate; at any other rate the device hears noise and
// stays silent.
//
//   LoopbackTcpPeer data(module.address(), 1001);
//   ModuleSerialBridge bridge(data, module, 9600);
//   SimulatedForceGauge gauge(bridge);
class ModuleSerialBridge : public DeviceEndpoint
{
    Q_OBJECT
public:
    ModuleSerialBridge(DeviceEndpoint& link, const SimulatedTibboModule& module, int deviceRate,
                       QObject* parent = nullptr);

    bool write(const QByteArray& data) override;
    bool isConnected() const override;
    bool hasPendingOutput() const override;

    bool ratesMatch() const;

private:
    DeviceEndpoint& m_link;
    const SimulatedTibboModule& m_module;
    int m_deviceRate;
};

} // namespace TestSupport
