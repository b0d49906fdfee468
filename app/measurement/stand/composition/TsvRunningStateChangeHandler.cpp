/*
 * Passes the start or end of a run on to the results, the page, the plots and the current
 * recalculator, in that order.
 */
#include "app/measurement/stand/composition/TsvRunningStateChangeHandler.h"

#include "app/measurement/stand/IResultCalculatorGetter.h"
#include "app/measurement/stand/IResultHandler.h"
#include "app/measurement/stand/IResultRecalculator.h"
#include "app/measurement/stand/view/ITabStandView.h"
#include "common/data/plots/IPlotFull.h"

namespace Ryn::Stand {

TsvRunningStateChangeHandler::TsvRunningStateChangeHandler(Common::IPlotFull& distancePlot,
                                                           Common::IPlotFull& timePlot,
                                                           IResultCalculatorGetter& recalculators,
                                                           IResultHandler& results)
    : m_distancePlot(distancePlot)
    , m_timePlot(timePlot)
    , m_recalculators(recalculators)
    , m_results(results)
{
}

void TsvRunningStateChangeHandler::changeRunningState(bool started)
{
    // Compared before m_running is overwritten, so only a real switch reaches the results: a
    // second true in a row skips this call, yet still resets both zooms and enables the
    // recalculator again.
    if (started != m_running)
        m_results.acquisitionSwitched();
    m_running = started;
    // No view is set until setTabView() is called; the other steps run without it.
    if (m_view)
        m_view->setRunning(started);
    if (started) {
        m_distancePlot.resetZoom();
        m_timePlot.resetZoom();
    }
    m_recalculators.current().setEnabled(started);
}

} // namespace Ryn::Stand

#include "moc_TsvRunningStateChangeHandler.cpp"
