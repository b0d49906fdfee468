#pragma once

#include "app/measurement/FgContext.h"
#include "app/measurement/results/TimeFormat.h"

namespace Common {
class IUnit;
}

namespace Ryn::Fg {
class IDataInterface;
}

namespace Ryn::Fg::CSV {

// Saves a gauge run as a "ForceGaugeResult" file the user chooses.
class IExporter
{
public:
    virtual ~IExporter() = default;
    virtual bool save(Ryn::CSV::TimeFormat format, const IDataInterface& runData,
                      const Common::IUnit& unit, const RunContext::Context& context) = 0;
};

} // namespace Ryn::Fg::CSV
