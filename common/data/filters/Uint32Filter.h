/*
 * Number filter over unsigned int: it inherits the base template's constructors and supplies only
 * the conversion from QVariant.
 */
#pragma once

#include "common/data/filters/AbstractNumberFilter.h"

namespace Common {
namespace Filters {

class Uint32Filter : public AbstractNumberFilter<unsigned int>
{
public:
    using AbstractNumberFilter::AbstractNumberFilter;
    unsigned int toNumber(const QVariant &value, bool *ok) const override;
};

} // namespace Filters
} // namespace Common
