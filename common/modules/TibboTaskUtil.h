#pragma once

#include "common/modules/ModuleTaskContext.h"
#include "common/modules/TibboUdp.h"

namespace Common::Communication {

// The context of one Tibbo task run.
class TibboTaskUtil : public ModuleTaskContext<TibboUtils::CommandInfo>
{
public:
    using ModuleTaskContext::ModuleTaskContext;

    // A command succeeded when nothing was awaited or the module answered "A".
    void onCommandFinished(const TibboUdpFinishStatus& status);
};

} // namespace Common::Communication
