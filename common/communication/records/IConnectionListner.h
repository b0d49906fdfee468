#pragma once

namespace Common::Communication {

struct DeviceConnectionInfo;

// Told when a device has connected. (The name's spelling is kept as the
// program has always had it.)
class IConnectionListner
{
public:
    virtual ~IConnectionListner() = default;
    virtual void onConnected(const DeviceConnectionInfo& info) = 0;
};

} // namespace Common::Communication
