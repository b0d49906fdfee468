#pragma once

namespace Common {

// Rewrites the unit-bearing labels of a view (plot scales, table headers).
class ILabelsUpdater
{
public:
    virtual ~ILabelsUpdater() = default;
    virtual void update() = 0;
};

} // namespace Common
