/*
 * Takes a stand result through three steps: the current recalculator turns device values into run
 * values, the run data inserts the row in time order, and the peak index is kept on its row. A
 * refusal ends the path early and goes to the refusal episode, which also hears of each
 * acceptance.
 */
#include "app/measurement/stand/ArrivedResultHandler.h"

#include "app/communication/stand/StandResult.h"
#include "app/measurement/IPeakIndex.h"
#include "app/measurement/stand/IResultCalculatorGetter.h"
#include "app/measurement/stand/IResultRecalculator.h"
#include "app/measurement/stand/IRunDataInsertable.h"

namespace Ryn::Stand {

ArrivedResultHandler::ArrivedResultHandler(IResultCalculatorGetter& recalculators,
                                           IRunDataInsertable& runData, IPeakIndex& peakIndex,
                                           Common::IMessageBoxQueue& queue,
                                           int tellRefusalsAfterMs)
    : m_recalculators(recalculators)
    , m_runData(runData)
    , m_peakIndex(peakIndex)
    , m_refusals(queue, tellRefusalsAfterMs)
{
}

void ArrivedResultHandler::handle(const Ryn::Communication::Stand::StandResult& result, bool peak)
{
    // A result without force never reaches the recalculator, so it neither moves the time base nor
    // counts as refused.
    if (!result.force)
        return;
    IResultRecalculator& recalculator = m_recalculators.current();
    if (!recalculator.recalculate(static_cast<quint32>(result.timeMs), result.distance)) {
        m_refusals.refused(recalculator.status());
        return;
    }
    m_refusals.accepted();
    const int row = m_runData.insert(static_cast<int>(recalculator.time()), *result.force,
                                     result.position, recalculator.distance(), peak);
    m_recalculators.onRowWritten();
    // With the peak at row 5, a late result inserted at row 3 or 5 pushes it down, so the index
    // becomes 6; one inserted at row 6 leaves it at 5.
    const int marked = m_peakIndex.peakIndex();
    if (peak)
        m_peakIndex.setPeakIndex(row);
    else if (marked >= row)
        m_peakIndex.setPeakIndex(marked + 1);
}

} // namespace Ryn::Stand
