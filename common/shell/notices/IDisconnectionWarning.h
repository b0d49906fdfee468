#pragma once

#include <QString>

namespace Common {

namespace Communication {
struct DeviceConnectionInfo;
}

// Asked when a device's link is gone: a warning in place of the plain
// notice, when the device may still be doing what the program can no longer
// stop. Asked once per disconnection.
class IDisconnectionWarning
{
public:
    virtual ~IDisconnectionWarning() = default;
    // The warning's header; empty: the plain notice.
    virtual QString warningFor(const Communication::DeviceConnectionInfo& info) = 0;
};

} // namespace Common
