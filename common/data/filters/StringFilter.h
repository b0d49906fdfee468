#pragma once

#include "common/data/filters/IFilter.h"

#include <QString>

namespace Common {
namespace Filters {

// Case-sensitive text match; the operator is a TextOperator value.
class StringFilter : public IFilter
{
public:
    StringFilter(int textOperator, const QString &pattern);
    bool accept(const QVariant &value) const override;

private:
    int m_operator;
    QString m_pattern;
};

} // namespace Filters
} // namespace Common
