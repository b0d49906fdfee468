#pragma once

#include "common/modules/ModuleConfig.h"
#include "common/communication/records/TibboSpecificInfo.h"

namespace Common::Communication {

// What a read of a Tibbo module gives.
struct TibboModuleConfig
{
    ModuleConfig config;
    TibboSpecificInfo tibboSpecific;
};

} // namespace Common::Communication
