#include "app/measurement/gauge/RunDataManager.h"

#include "app/measurement/gauge/IForceAppendable.h"
#include "app/measurement/gauge/IRunUnitChange.h"
#include "common/shell/close/IEmpty.h"
#include "common/shell/IInterval.h"
#include "common/shell/IUnit.h"

#include <utility>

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
    if (m_asking) {
        // Samples keep coming while the question is open.
        m_waiting.append(value);
        return;
    }
    if (!m_run.isEmpty() && unit != m_unit.unit()) {
        m_asking = true;
        m_waiting = {value};
        const bool newRun = m_unitChange.startNewRun(m_unit.unit(), unit);
        m_asking = false;
        const QVector<double> waiting = std::exchange(m_waiting, {});
        if (!newRun) {
            m_refused = true;
            return;
        }
        m_unit.setUnit(unit);
        for (double waited : waiting)
            m_appendable.appendForce(m_interval.interval(), waited);
        return;
    }
    m_unit.setUnit(unit);
    m_appendable.appendForce(m_interval.interval(), value);
}

} // namespace Ryn::Fg
