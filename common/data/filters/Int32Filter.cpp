/*
 * Converts a cell to int through QVariant, which reports failure in ok.
 */
#include "common/data/filters/Int32Filter.h"

namespace Common {
namespace Filters {

int Int32Filter::toNumber(const QVariant &value, bool *ok) const
{
    return value.toInt(ok);
}

} // namespace Filters
} // namespace Common
