/*
 * Receives the stand controller's signals and turns them into calls on the unit changer, the
 * result handler, the manual panel and the interval. It keeps no state of its own, so each signal
 * is handled independently of the ones before it.
 */
#include "app/measurement/stand/composition/TsvControllerSignalsDispatcher.h"

#include "app/measurement/stand/IResultHandler.h"
#include "app/measurement/stand/manual/DraftWidget.h"
#include "app/stand/programs/IUnitSystem.h"
#include "common/shell/IInterval.h"

namespace Ryn::Stand {

TsvControllerSignalsDispatcher::TsvControllerSignalsDispatcher(IUnitSystem& unitChanger,
                                                               DraftWidget& manualPanel,
                                                               Common::IInterval& interval,
                                                               IResultHandler& results)
    : m_unitChanger(unitChanger)
    , m_manualPanel(manualPanel)
    , m_interval(interval)
    , m_results(results)
{
}

void TsvControllerSignalsDispatcher::onUnitSystemChange(UnitSystem us)
{
    m_unitChanger.setUnitSystem(static_cast<unsigned>(us));
}

// The run's handler gets the result before the manual panel does; false marks it as not a peak
// result.
void TsvControllerSignalsDispatcher::standDataArrived(Ryn::Communication::Stand::StandResult r)
{
    m_results.handle(r, false);
    m_manualPanel.inputResult(r);
}

// Peak results go to the run's handler only, and the manual panel is not told.
void TsvControllerSignalsDispatcher::peakStandDataArrived(Ryn::Communication::Stand::StandResult r)
{
    m_results.handle(r, true);
}

void TsvControllerSignalsDispatcher::onIntervalSet(int interval)
{
    m_interval.setInterval(interval);
}

} // namespace Ryn::Stand

#include "moc_TsvControllerSignalsDispatcher.cpp"
