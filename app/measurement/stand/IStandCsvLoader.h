#pragma once

#include "app/communication/codec/UnitSystem.h"
#include "app/measurement/StandRunContext.h"
#include "common/data/runcontext/IRunContextSetter.h"

namespace Ryn::Stand {
class IRunDataAppendable;
class ISpecialMarkable;
}

namespace Ryn::Stand::CSV {

// Loads a "StandResult" file the user chooses into a run.
class ILoader
{
public:
    virtual ~ILoader() = default;
    virtual bool load(IRunDataAppendable& appendable, ISpecialMarkable& markable,
                      Common::IRunContextSetter<RunContext::RunContext>& runContext,
                      UnitSystem* fileUnits) = 0;
};

} // namespace Ryn::Stand::CSV
