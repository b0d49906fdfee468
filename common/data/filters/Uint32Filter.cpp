/*
 * Converts a cell to unsigned int through QVariant, which reports failure in ok.
 */
#include "common/data/filters/Uint32Filter.h"

namespace Common {
namespace Filters {

unsigned int Uint32Filter::toNumber(const QVariant &value, bool *ok) const
{
    return value.toUInt(ok);
}

} // namespace Filters
} // namespace Common
