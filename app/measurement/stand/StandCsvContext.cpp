#include "app/measurement/stand/StandCsvContext.h"

#include "app/measurement/TsvRunContext.h"
#include "app/measurement/stand/IRunDataAggregated.h"
#include "app/measurement/stand/IStandCsvExporter.h"
#include "app/measurement/stand/IStandCsvLoader.h"
#include "app/measurement/stand/ResultHandlers.h"
#include "app/measurement/stand/RunUnitSystem.h"
#include "app/measurement/stand/StandRunData.h"
#include "app/stand/programs/UnitSystemWrapper.h"

namespace Ryn::Stand::CSV {

Context::Context(Ryn::CSV::TimeFormat format, IRunDataAggregated& run, IExporter& exporter,
                 ILoader& loader, ResultHandlers& recalculators, RunUnitSystem& unitSystem)
    : m_loader([&run, &loader, &recalculators, &unitSystem] {
        UnitSystem fileUnits = UnitSystem::Unknown;
        const bool loaded = loader.load(run.runData(), run.runData(), run.runContext(), &fileUnits);
        // The rows read before a refused line stay, and are file rows too.
        if (!loaded && run.runData().isEmpty())
            return false;
        recalculators.stopAcquisition();
        unitSystem.onFileLoaded(fileUnits);
        return loaded;
    })
    , m_saver([format, &run, &exporter] {
        return exporter.save(format, run.runData(), run.runContext(), run.unitSystem());
    })
{
}

} // namespace Ryn::Stand::CSV
