/*
 * Matches the text form of a cell against a fixed pattern.
 */
#include "common/data/filters/StringFilter.h"

#include "common/data/filters/FilterOperators.h"

namespace Common {
namespace Filters {

StringFilter::StringFilter(int textOperator, const QString &pattern)
    : m_operator(textOperator)
    , m_pattern(pattern)
{
}

bool StringFilter::accept(const QVariant &value) const
{
    // Only a QVariant that holds nothing stops here; one holding an empty string is valid and goes
    // on.
    if (!value.isValid())
        return false;
    const QString s = value.toString();
    // Settles empty against empty up front, since QString's startsWith() and endsWith() can tell a
    // null string from an empty one.
    const bool bothEmpty = s.isEmpty() && m_pattern.isEmpty();
    switch (static_cast<TextOperator>(m_operator)) {
    case TextOperator::StartsWith:
        return bothEmpty || s.startsWith(m_pattern, Qt::CaseSensitive);
    case TextOperator::EndsWith:
        return bothEmpty || s.endsWith(m_pattern, Qt::CaseSensitive);
    case TextOperator::Contains:
        return bothEmpty || s.contains(m_pattern, Qt::CaseSensitive);
    case TextOperator::Equal:
        return bothEmpty || s == m_pattern;
    }
    // An operator number outside the cases above accepts nothing.
    return false;
}

} // namespace Filters
} // namespace Common
