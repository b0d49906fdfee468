#pragma once

#include "app/measurement/results/TimeFormat.h"
#include "common/data/csv/ICsvLoadable.h"
#include "common/data/csv/ICsvSavable.h"

namespace Common {
class IClearable;
}

namespace Ryn::Stand {
class IRunDataAggregated;
class ResultHandlers;
class RunUnitSystem;
}

namespace Ryn::Stand::CSV {

class IExporter;
class ILoader;

// The stand view's CSV entry points over its run. A load reads the file
// aside; only a file read whole replaces the run, cleared through `cleaner`
// first, so a cancelled or refused load leaves the run as it was. A loaded
// file stops live acquisition until the stand's running state changes, so no
// live result mixes into the file's rows, and the file's units become the
// run's.
class Context
{
public:
    Context(Ryn::CSV::TimeFormat format, IRunDataAggregated& run, IExporter& exporter,
            ILoader& loader, ResultHandlers& recalculators, RunUnitSystem& unitSystem,
            Common::IClearable& cleaner);

    Common::ICsvLoadable& loader() { return m_loader; }
    Common::ICsvSavable& saver() { return m_saver; }

private:
    Common::LambdaCsvLoader m_loader;
    Common::LambdaCsvSaver m_saver;
};

} // namespace Ryn::Stand::CSV
