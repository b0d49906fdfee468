/*
 * Passes live samples on to the run through one queue, which onMeasurement fills and takeWaiting
 * empties, with m_asking keeping a sample that arrives during the unit question from starting a
 * second pass inside the first.
 */
#include "app/measurement/gauge/RunDataManager.h"

#include "app/measurement/gauge/IForceAppendable.h"
#include "app/measurement/gauge/IRunUnitChange.h"
#include "common/shell/close/IEmpty.h"
#include "common/shell/IInterval.h"
#include "common/shell/IUnit.h"

namespace Ryn::Fg {

RunDataManager::RunDataManager(const Common::IInterval& interval, Common::IUnit& unit,
                               IForceAppendable& appendable, const Common::IEmpty& run,
                               IRunUnitChange& unitChange)
    : m_interval(interval)
    , m_unit(unit)
    , m_appendable(appendable)
    , m_run(run)
    , m_unitChange(unitChange)
{
}

void RunDataManager::onMeasurement(double value, const QString& unit)
{
    if (!m_running || m_refused)
        return;
    m_waiting.append({value, unit});
    // Samples keep coming while the question is open; they wait for its answer.
    if (!m_asking)
        takeWaiting();
}

void RunDataManager::takeWaiting()
{
    int taken = 0;
    // The size is read anew each pass: startNewRun may let onMeasurement append, so 1 queued
    // sample and 2 arriving meanwhile make 3 passes.
    while (taken < m_waiting.size()) {
        // A copy, since such an append can move the vector's storage.
        const Sample sample = m_waiting.at(taken++);
        if (!m_run.isEmpty() && sample.unit != m_unit.unit()) {
            m_asking = true;
            const bool newRun = m_unitChange.startNewRun(m_unit.unit(), sample.unit);
            m_asking = false;
            if (!newRun) {
                m_refused = true;
                break;
            }
        }
        m_unit.setUnit(sample.unit);
        m_appendable.appendForce(m_interval.interval(), sample.value);
    }
    // After a refusal this also drops the samples queued behind the refused one.
    m_waiting.clear();
}

} // namespace Ryn::Fg
