/*
 * Gives a new run its starting interval and force unit.
 */
#include "app/measurement/gauge/RunDataAggregated.h"

namespace Ryn::Fg {

RunDataAggregated::RunDataAggregated()
{
    m_interval.setInterval(kStartInterval);
    m_unit.setUnit(QStringLiteral("N"));
}

} // namespace Ryn::Fg
