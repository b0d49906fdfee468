#pragma once

#include "common/data/filters/IFilter.h"

#include <QString>

namespace Common {
namespace Filters {

// Compares the cell text with one enumeration text: equal or not equal.
class EnumFilter : public IFilter
{
public:
    EnumFilter(const QString &text, bool equal);
    bool accept(const QVariant &value) const override;

private:
    QString m_text;
    bool m_equal;
};

} // namespace Filters
} // namespace Common
