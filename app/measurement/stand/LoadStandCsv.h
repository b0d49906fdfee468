#pragma once

#include "app/communication/codec/UnitSystem.h"
#include "app/measurement/StandRunContext.h"
#include "common/data/runcontext/IRunContextSetter.h"

namespace Common::CSV {
struct LoadingContext;
}

namespace Ryn::Stand {
class IRunDataAppendable;
class ISpecialMarkable;
}

namespace Ryn::Stand::CSV {

// Loads a "StandResult" file the user chooses: rows appended in file order,
// then the run context and the peak row. `fileUnits` (when given) gets the
// unit system the header names, Unknown when it names none or none it allows.
bool loadCsv(const Common::CSV::LoadingContext& context, IRunDataAppendable& appendable,
             ISpecialMarkable& markable,
             Common::IRunContextSetter<RunContext::RunContext>& runContext,
             UnitSystem* fileUnits = nullptr);

} // namespace Ryn::Stand::CSV
