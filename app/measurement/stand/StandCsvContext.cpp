#include "app/measurement/stand/StandCsvContext.h"

#include "app/measurement/TsvRunContext.h"
#include "app/measurement/stand/IRunDataAggregated.h"
#include "app/measurement/stand/IStandCsvExporter.h"
#include "app/measurement/stand/IStandCsvLoader.h"
#include "app/measurement/stand/ResultHandlers.h"
#include "app/measurement/stand/RunUnitSystem.h"
#include "app/measurement/stand/StandCsvStagedRun.h"
#include "app/measurement/stand/StandRunData.h"
#include "app/stand/programs/UnitSystemWrapper.h"
#include "common/data/plots/IClearable.h"

namespace Ryn::Stand::CSV {

Context::Context(Ryn::CSV::TimeFormat format, IRunDataAggregated& run, IExporter& exporter,
                 ILoader& loader, ResultHandlers& recalculators, RunUnitSystem& unitSystem,
                 Common::IClearable& cleaner)
    : m_loader([&run, &loader, &recalculators, &unitSystem, &cleaner] {
        StagedRun staged;
        UnitSystem fileUnits = UnitSystem::Unknown;
        if (!loader.load(staged, staged, staged, &fileUnits))
            return false;
        cleaner.clear();
        recalculators.onFileLoaded();
        staged.commitTo(run.runData(), run.runContext());
        unitSystem.onFileLoaded(fileUnits);
        return true;
    })
    , m_saver([format, &run, &exporter] {
        return exporter.save(format, run.runData(), run.runContext(), run.unitSystem());
    })
{
}

} // namespace Ryn::Stand::CSV
