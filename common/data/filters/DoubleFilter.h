/*
 * Range predicate for real numbers: the base class compares, and only the conversion is supplied
 * here.
 */
#pragma once

#include "common/data/filters/AbstractNumberFilter.h"

namespace Common {
namespace Filters {

class DoubleFilter : public AbstractNumberFilter<double>
{
public:
    using AbstractNumberFilter::AbstractNumberFilter;
    double toNumber(const QVariant &value, bool *ok) const override;
};

} // namespace Filters
} // namespace Common
