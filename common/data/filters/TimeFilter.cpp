/*
 * Compares the time held in a cell with the stored times through compareMatches().
 */
#include "common/data/filters/TimeFilter.h"

#include "common/data/filters/FilterOperators.h"

namespace Common {
namespace Filters {

TimeFilter::TimeFilter(int compareOperator, const QTime &first, const QTime &second)
    : m_operator(compareOperator)
    , m_first(first)
    , m_second(second)
{
}

bool TimeFilter::accept(const QVariant &value) const
{
    if (!value.isValid())
        return false;
    // A value that cannot be read as a time gives an invalid QTime, which is rejected before the
    // operator is looked at.
    const QTime t = value.toTime();
    return t.isValid() && compareMatches(m_operator, t, m_first, m_second);
}

} // namespace Filters
} // namespace Common
