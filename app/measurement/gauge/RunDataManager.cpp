#include "app/measurement/gauge/RunDataManager.h"

#include "app/measurement/gauge/IForceAppendable.h"
#include "common/shell/IInterval.h"
#include "common/shell/IUnit.h"

namespace Ryn::Fg {

RunDataManager::RunDataManager(const Common::IInterval& interval, Common::IUnit& unit,
                               IForceAppendable& appendable)
    : m_interval(interval)
    , m_unit(unit)
    , m_appendable(appendable)
{
}

void RunDataManager::onMeasurement(double value, const QString& unit)
{
    if (!m_running)
        return;
    m_unit.setUnit(unit);
    m_appendable.appendForce(m_interval.interval(), value);
}

} // namespace Ryn::Fg
