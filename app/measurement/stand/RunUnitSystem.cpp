#include "app/measurement/stand/RunUnitSystem.h"

#include "app/stand/programs/IUnitSystem.h"
#include "common/shell/translation/ILabelsUpdater.h"

namespace Ryn::Stand {

RunUnitSystem::RunUnitSystem(IUnitSystem& runUnitSystem, Common::ILabelsUpdater& labels)
    : m_run(runUnitSystem)
    , m_labels(labels)
{
}

bool RunUnitSystem::onStandUnitSystem(UnitSystem unitSystem)
{
    m_stand = unitSystem;
    if (m_fileShown)
        return false;
    apply(unitSystem);
    return true;
}

void RunUnitSystem::onFileLoaded(UnitSystem unitSystem)
{
    m_fileShown = true;
    if (unitSystem == UnitSystem::Metric || unitSystem == UnitSystem::Imperial)
        apply(unitSystem);
}

void RunUnitSystem::onCleared()
{
    m_fileShown = false;
    apply(m_stand);
}

void RunUnitSystem::apply(UnitSystem unitSystem)
{
    m_run.setUnitSystem(static_cast<unsigned>(unitSystem));
    m_labels.update();
}

} // namespace Ryn::Stand
