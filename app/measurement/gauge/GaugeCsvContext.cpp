#include "app/measurement/gauge/GaugeCsvContext.h"

#include "app/measurement/gauge/IGaugeCsvExporter.h"
#include "app/measurement/gauge/IGaugeCsvLoader.h"
#include "app/measurement/gauge/RunDataAggregated.h"

namespace Ryn::Fg::CSV {

Context::Context(IExporter& exporter, ILoader& loader, IRunDataAggregated& run,
                 Common::IUnit& unitSetter)
    : m_exporter(exporter)
    , m_loader(loader)
    , m_run(run)
    , m_unitSetter(unitSetter)
{
}

bool Context::load()
{
    QString fileUnit;
    const bool loaded = m_loader.load(m_run.runData(), m_run.runContext(), &fileUnit);
    // The rows read before a refused line stay, and are in the file's unit too.
    if (!fileUnit.isEmpty() && (loaded || !m_run.runData().isEmpty()))
        m_unitSetter.setUnit(fileUnit);
    return loaded;
}

bool Context::save()
{
    return m_exporter.save(Ryn::CSV::Milliseconds, m_run.runData(), m_run.unit(),
                           m_run.runContext().context());
}

} // namespace Ryn::Fg::CSV
