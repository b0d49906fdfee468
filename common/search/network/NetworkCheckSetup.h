#pragma once

#include "common/modules/ModuleEnvironment.h"
#include "common/search/AsyncDevInfoGetter.h"

namespace Common::Communication {

// How the device checks behind modules reach the modules and how long their
// probes wait; tests shorten both.
struct NetworkCheckSetup
{
    ModuleEnvironment env;
    AsyncDevInfoGetter::Timings probeTimings;
};

} // namespace Common::Communication
