/*
 * Number filter over float: it inherits the base template's constructors and supplies only the
 * conversion from QVariant.
 */
#pragma once

#include "common/data/filters/AbstractNumberFilter.h"

namespace Common {
namespace Filters {

class FloatFilter : public AbstractNumberFilter<float>
{
public:
    using AbstractNumberFilter::AbstractNumberFilter;
    float toNumber(const QVariant &value, bool *ok) const override;
};

} // namespace Filters
} // namespace Common
