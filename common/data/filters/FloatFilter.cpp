/*
 * Converts a cell to float through QVariant, which reports failure in ok.
 */
#include "common/data/filters/FloatFilter.h"

namespace Common {
namespace Filters {

float FloatFilter::toNumber(const QVariant &value, bool *ok) const
{
    return value.toFloat(ok);
}

} // namespace Filters
} // namespace Common
