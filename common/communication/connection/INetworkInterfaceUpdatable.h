#pragma once

#include "common/communication/records/ConnectionInfo.h"
#include "common/communication/records/DevNetworkInterface.h"

namespace Common::Communication {

// Told that a network module now has other settings, so the record found
// under its old connection can be brought up to date.
class INetworkInterfaceUpdatable
{
public:
    virtual ~INetworkInterfaceUpdatable() = default;
    virtual void onNetworkInterfaceUpdated(const ConnectionInfo& known,
                                           const DevNetworkInterface& newIface) = 0;
};

} // namespace Common::Communication
