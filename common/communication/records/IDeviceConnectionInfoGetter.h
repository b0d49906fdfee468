#pragma once

#include "common/communication/records/ConnectionInfo.h"
#include "common/communication/records/DeviceConnectionInfo.h"

#include <optional>

namespace Common::Communication {

// Looks up the found-device record reached through a connection.
class IDeviceConnectionInfoGetter
{
public:
    virtual ~IDeviceConnectionInfoGetter() = default;

    virtual std::optional<DeviceConnectionInfo> deviceConnectionInfo(
        const ConnectionInfo& connection) const = 0;
};

} // namespace Common::Communication
