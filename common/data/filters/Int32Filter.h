/*
 * Number filter over int: it inherits the base template's constructors and supplies only the
 * conversion from QVariant.
 */
#pragma once

#include "common/data/filters/AbstractNumberFilter.h"

namespace Common {
namespace Filters {

class Int32Filter : public AbstractNumberFilter<int>
{
public:
    using AbstractNumberFilter::AbstractNumberFilter;
    int toNumber(const QVariant &value, bool *ok) const override;
};

} // namespace Filters
} // namespace Common
