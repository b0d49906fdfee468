#pragma once

#include "common/data/filters/IFilter.h"

#include <QTime>

namespace Common {
namespace Filters {

// The operator is a CompareOperator value; times compare to the millisecond.
class TimeFilter : public IFilter
{
public:
    TimeFilter(int compareOperator, const QTime &first, const QTime &second);
    bool accept(const QVariant &value) const override;

private:
    int m_operator;
    QTime m_first;
    QTime m_second;
};

} // namespace Filters
} // namespace Common
