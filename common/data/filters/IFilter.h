#pragma once

#include <QVariant>

namespace Common {
namespace Filters {

// A predicate on one raw cell value. Every kind rejects a value that holds nothing.
class IFilter
{
public:
    virtual ~IFilter() = default;
    virtual bool accept(const QVariant &value) const = 0;
};

} // namespace Filters
} // namespace Common
