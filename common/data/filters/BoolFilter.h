/*
 * Predicate for yes/no columns that keeps the cells whose bool value matches the given one.
 */
#pragma once

#include "common/data/filters/IFilter.h"

namespace Common {
namespace Filters {

class BoolFilter : public IFilter
{
public:
    explicit BoolFilter(bool expected);
    bool accept(const QVariant &value) const override;

private:
    bool m_expected;
};

} // namespace Filters
} // namespace Common
