#pragma once

#include "common/data/csv/ICsvLoadable.h"
#include "common/data/csv/ICsvSavable.h"

namespace Common {
class IUnit;
}

namespace Ryn::Fg {
class IRunDataAggregated;
}

namespace Ryn::Fg::CSV {

class IExporter;
class ILoader;

// The gauge tab's CSV entry points over its run. Saves always carry
// milliseconds; a loaded file whose Force header names a unit hands it to
// `unitSetter` (the tab, which relabels), one without keeps the tab's unit.
class Context : public Common::ICsvLoadable, public Common::ICsvSavable
{
public:
    Context(IExporter& exporter, ILoader& loader, IRunDataAggregated& run,
            Common::IUnit& unitSetter);

    bool load() override;
    bool save() override;

private:
    IExporter& m_exporter;
    ILoader& m_loader;
    IRunDataAggregated& m_run;
    Common::IUnit& m_unitSetter;
};

} // namespace Ryn::Fg::CSV
