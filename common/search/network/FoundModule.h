#pragma once

#include "common/communication/records/DevNetworkInterface.h"
#include "common/communication/records/LanConnectionInfo.h"

namespace Common::Communication {

// A reachable module of the current network search: how the device behind it
// is reached, and the module's record.
struct FoundModule
{
    LanConnectionInfo lan;
    DevNetworkInterface module;
};

} // namespace Common::Communication
