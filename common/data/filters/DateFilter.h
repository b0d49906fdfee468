#pragma once

#include "common/data/filters/IFilter.h"

#include <QDate>

namespace Common {
namespace Filters {

// The operator is a CompareOperator value.
class DateFilter : public IFilter
{
public:
    DateFilter(int compareOperator, const QDate &first, const QDate &second);
    bool accept(const QVariant &value) const override;

private:
    int m_operator;
    QDate m_first;
    QDate m_second;
};

} // namespace Filters
} // namespace Common
