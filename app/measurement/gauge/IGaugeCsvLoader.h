#pragma once

#include "app/measurement/FgContext.h"
#include "common/data/runcontext/IRunContextSetter.h"

#include <QString>

namespace Ryn::Fg {
class IForceAppendable;
}

namespace Ryn::Fg::CSV {

// Loads a "ForceGaugeResult" file the user chooses into a run. `forceUnit`
// (when given) gets the unit the Force header cell names, empty when none.
class ILoader
{
public:
    virtual ~ILoader() = default;
    virtual bool load(IForceAppendable& appendable,
                      Common::IRunContextSetter<RunContext::Context>& runContext,
                      QString* forceUnit = nullptr) = 0;
};

} // namespace Ryn::Fg::CSV
