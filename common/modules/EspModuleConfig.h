#pragma once

#include "common/modules/ModuleConfig.h"

namespace Common::Communication {

// What a read of an ESP module gives.
struct EspModuleConfig
{
    ModuleConfig config;
    bool addressObtained = false;
};

} // namespace Common::Communication
