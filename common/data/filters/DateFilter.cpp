/*
 * Tests a cell's date against the bounds; a cell without a valid date fails under every operator.
 */
#include "common/data/filters/DateFilter.h"

#include "common/data/filters/FilterOperators.h"

namespace Common {
namespace Filters {

DateFilter::DateFilter(int compareOperator, const QDate &first, const QDate &second)
    : m_operator(compareOperator)
    , m_first(first)
    , m_second(second)
{
}

bool DateFilter::accept(const QVariant &value) const
{
    if (!value.isValid())
        return false;
    const QDate d = value.toDate();
    // An invalid QDate sorts before valid ones, so without the check it would pass Less.
    return d.isValid() && compareMatches(m_operator, d, m_first, m_second);
}

} // namespace Filters
} // namespace Common
