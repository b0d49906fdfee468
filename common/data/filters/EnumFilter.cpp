/*
 * Matches cells by their text, exactly and with case.
 */
#include "common/data/filters/EnumFilter.h"

namespace Common {
namespace Filters {

EnumFilter::EnumFilter(const QString &text, bool equal)
    : m_text(text)
    , m_equal(equal)
{
}

bool EnumFilter::accept(const QVariant &value) const
{
    // Without this, an invalid cell would read as empty text and could pass a not-equal filter.
    if (!value.isValid())
        return false;
    return (value.toString() == m_text) == m_equal;
}

} // namespace Filters
} // namespace Common
