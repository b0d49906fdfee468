#pragma once

#include "common/data/filters/FilterOperators.h"
#include "common/data/filters/IFilter.h"

namespace Common {
namespace Filters {

// A range predicate over one number type; the operator is a CompareOperator value.
// A value that does not convert to the number type is rejected.
template<typename T>
class AbstractNumberFilter : public IFilter
{
public:
    AbstractNumberFilter(int compareOperator, T first, T second)
        : m_operator(compareOperator)
        , m_first(first)
        , m_second(second)
    {
    }

    bool accept(const QVariant &value) const override
    {
        if (!value.isValid())
            return false;
        bool ok = false;
        const T x = toNumber(value, &ok);
        return ok && compareMatches(m_operator, x, m_first, m_second);
    }

    virtual T toNumber(const QVariant &value, bool *ok) const = 0;

private:
    int m_operator;
    T m_first;
    T m_second;
};

} // namespace Filters
} // namespace Common
