#include "app/measurement/gauge/RunStatistics.h"

#include <algorithm>

namespace Ryn::Fg {

void RunStatistics::update(double value, int count)
{
    const bool first = m_count == 0;
    m_minimum = first ? value : std::min(value, m_minimum);
    m_maximum = first ? value : std::max(value, m_maximum);
    m_sum += value;
    m_count = count;
    m_average = count != 0 ? m_sum / static_cast<double>(count) : 0.0;
}

void RunStatistics::reset()
{
    *this = RunStatistics();
}

} // namespace Ryn::Fg
