#pragma once

#include "app/measurement/StandRunContext.h"
#include "app/measurement/results/TimeFormat.h"
#include "common/data/runcontext/IRunContextGetter.h"

namespace Ryn {
class IUnitSystem;
}

namespace Ryn::Stand {
class IRunDataGetter;
}

namespace Ryn::Stand::CSV {

// Saves a stand run as a "StandResult" file the user chooses.
class IExporter
{
public:
    virtual ~IExporter() = default;
    virtual bool save(Ryn::CSV::TimeFormat format, const IRunDataGetter& runData,
                      const Common::IRunContextGetter<RunContext::RunContext>& runContext,
                      const IUnitSystem& unitSystem) = 0;
};

} // namespace Ryn::Stand::CSV
