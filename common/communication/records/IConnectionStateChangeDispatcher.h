#pragma once

namespace Common::Communication {

struct DeviceConnectionInfo;

// Where the communication side reports each change of a device link, on the
// GUI thread.
class IConnectionStateChangeDispatcher
{
public:
    virtual ~IConnectionStateChangeDispatcher() = default;
    virtual void couldNotConnect(const DeviceConnectionInfo& info) = 0;
    virtual void connected(const DeviceConnectionInfo& info) = 0;
    virtual void connecting(const DeviceConnectionInfo& info) = 0;
    // reason: 0 no communication with the device, 1 the attempt failed,
    // 3 communication problems; anything else a plain disconnection.
    virtual void disconnected(const DeviceConnectionInfo& info, int reason) = 0;
};

} // namespace Common::Communication
