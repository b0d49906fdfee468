/*
 * Compares a cell's bool reading with the expected one; an invalid cell fails for both.
 */
#include "common/data/filters/BoolFilter.h"

namespace Common {
namespace Filters {

BoolFilter::BoolFilter(bool expected)
    : m_expected(expected)
{
}

bool BoolFilter::accept(const QVariant &value) const
{
    return value.isValid() && value.toBool() == m_expected;
}

} // namespace Filters
} // namespace Common
