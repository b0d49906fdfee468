/*
 * Connects the CSV loader and exporter to the run. Loading passes one StagedRun to the loader
 * twice, as the sink for rows and as the setter for metadata, and commits it only on success.
 */
#include "app/measurement/gauge/GaugeCsvContext.h"

#include "app/measurement/gauge/GaugeCsvStagedRun.h"
#include "app/measurement/gauge/IGaugeCsvExporter.h"
#include "app/measurement/gauge/IGaugeCsvLoader.h"
#include "app/measurement/gauge/RunDataAggregated.h"
#include "common/data/plots/IClearable.h"

namespace Ryn::Fg::CSV {

Context::Context(IExporter& exporter, ILoader& loader, IRunDataAggregated& run,
                 Common::IUnit& unitSetter, Common::IClearable& clearer)
    : m_exporter(exporter)
    , m_loader(loader)
    , m_run(run)
    , m_unitSetter(unitSetter)
    , m_clearer(clearer)
{
}

bool Context::load()
{
    StagedRun staged;
    QString fileUnit;
    if (!m_loader.load(staged, staged, &fileUnit))
        return false;
    // Must come before commitTo: a clear after it would remove the rows just loaded.
    m_clearer.clear();
    staged.commitTo(m_run.runData(), m_run.runContext());
    if (!fileUnit.isEmpty())
        m_unitSetter.setUnit(fileUnit);
    return true;
}

bool Context::save()
{
    return m_exporter.save(Ryn::CSV::Milliseconds, m_run.runData(), m_run.unit(),
                           m_run.runContext().context());
}

} // namespace Ryn::Fg::CSV
