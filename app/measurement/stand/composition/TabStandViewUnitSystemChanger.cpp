/*
 * Takes unit reports from the stand and reads units back from the run, two values that can differ
 * while a loaded file is shown.
 */
#include "app/measurement/stand/composition/TabStandViewUnitSystemChanger.h"

#include "app/measurement/stand/RunUnitSystem.h"

namespace Ryn::Stand {

TabStandViewUnitSystemChanger::TabStandViewUnitSystemChanger(const IUnitSystem& runUnits,
                                                             RunUnitSystem& run,
                                                             IUnitSystem& manualPanel)
    : m_runUnits(runUnits)
    , m_run(run)
    , m_manualPanel(manualPanel)
{
}

unsigned TabStandViewUnitSystemChanger::unitSystem() const
{
    return m_runUnits.unitSystem();
}

void TabStandViewUnitSystemChanger::setUnitSystem(unsigned unitSystem)
{
    const auto reported = static_cast<UnitSystem>(unitSystem);
    // Compared with the stand's own last report, not with unitSystem(), which may give a loaded
    // file's units and so hide a real change.
    if (reported == m_run.standUnitSystem())
        return;
    m_run.onStandUnitSystem(reported);
    m_manualPanel.setUnitSystem(unitSystem);
}

} // namespace Ryn::Stand
