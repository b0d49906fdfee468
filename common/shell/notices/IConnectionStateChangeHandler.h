/*
 * Lets a receiver learn of link state changes, with the device's connection details, without the
 * sender knowing its class.
 */
#pragma once

namespace Common {

namespace Communication {
struct DeviceConnectionInfo;
}

class IConnectionStateChangeHandler
{
public:
    virtual ~IConnectionStateChangeHandler() = default;
    // state: a Common::ConnectionState.
    virtual void onConnectionStateChange(int state, const Communication::DeviceConnectionInfo& info) = 0;
};

} // namespace Common
