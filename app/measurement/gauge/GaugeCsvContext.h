#pragma once

#include "common/data/csv/ICsvLoadable.h"
#include "common/data/csv/ICsvSavable.h"

namespace Common {
class IClearable;
class IUnit;
} // namespace Common

namespace Ryn::Fg {
class IRunDataAggregated;
}

namespace Ryn::Fg::CSV {

class IExporter;
class ILoader;

// The gauge tab's CSV entry points over its run. Saves always carry
// milliseconds. A load reads the file aside; only a file read whole replaces
// the run, cleared through `clearer` first, so a cancelled or refused load
// leaves the run as it was. A loaded file whose Force header names a unit
// hands it to `unitSetter` (the tab, which relabels), one without keeps the
// tab's unit.
class Context : public Common::ICsvLoadable, public Common::ICsvSavable
{
public:
    Context(IExporter& exporter, ILoader& loader, IRunDataAggregated& run,
            Common::IUnit& unitSetter, Common::IClearable& clearer);

    bool load() override;
    bool save() override;

private:
    IExporter& m_exporter;
    ILoader& m_loader;
    IRunDataAggregated& m_run;
    Common::IUnit& m_unitSetter;
    Common::IClearable& m_clearer;
};

} // namespace Ryn::Fg::CSV
