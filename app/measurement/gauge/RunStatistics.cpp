#include "app/measurement/gauge/RunStatistics.h"

#include <algorithm>

namespace Ryn::Fg {

void RunStatistics::update(double value, int count)
{
    const bool first = m_count == 0;
    m_minimum = first ? value : std::min(value, m_minimum);
    m_maximum = first ? value : std::max(value, m_maximum);
    m_sum.add(value);
    m_count = count;
    // The mean lies between the extremes; at the edge of the range the
    // division may round past them.
    m_average = count != 0 ? std::clamp(m_sum.dividedBy(count), m_minimum, m_maximum) : 0.0;
}

void RunStatistics::reset()
{
    *this = RunStatistics();
}

} // namespace Ryn::Fg
