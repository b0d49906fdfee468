#pragma once

namespace Ryn {

// Fills a tab page once it has been handed to its logic.
class ITabPreparator
{
public:
    virtual ~ITabPreparator() = default;
    virtual void prepare() = 0;
};

} // namespace Ryn
