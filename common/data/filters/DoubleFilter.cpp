/*
 * Converts a cell to double; a failed conversion clears ok, and accept() then rejects the cell.
 */
#include "common/data/filters/DoubleFilter.h"

namespace Common {
namespace Filters {

double DoubleFilter::toNumber(const QVariant &value, bool *ok) const
{
    return value.toDouble(ok);
}

} // namespace Filters
} // namespace Common
