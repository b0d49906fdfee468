/*
 * Brings the run and what is derived from it back to empty in one call, leaving no old peak, time
 * base or distance base to affect the next results.
 */
#include "app/measurement/stand/Cleaner.h"

#include "app/measurement/IPeakIndex.h"
#include "app/measurement/stand/ResultHandlers.h"
#include "app/measurement/stand/RunUnitSystem.h"
#include "common/data/plots/IPlotFull.h"

namespace Ryn::Stand {

Cleaner::Cleaner(Common::IClearable& runData, IPeakIndex& peakIndex, Common::IPlotFull& distancePlot,
                 Common::IPlotFull& timePlot, ResultHandlers& recalculators,
                 RunUnitSystem& unitSystem)
    : m_runData(runData)
    , m_peakIndex(peakIndex)
    , m_distancePlot(distancePlot)
    , m_timePlot(timePlot)
    , m_recalculators(recalculators)
    , m_unitSystem(unitSystem)
{
}

void Cleaner::clear()
{
    // The rows go first, because the replots below draw whatever the run data holds at that
    // moment.
    m_runData.clear();
    m_distancePlot.replot();
    m_distancePlot.resetZoom();
    m_timePlot.replot();
    m_timePlot.resetZoom();
    m_peakIndex.clearPeakIndex();
    m_recalculators.reset();
    m_unitSystem.onCleared();
}

} // namespace Ryn::Stand
