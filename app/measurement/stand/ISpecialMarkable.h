#pragma once

namespace Ryn::Stand {

// Marks a row of a run as special (drawn red).
class ISpecialMarkable
{
public:
    virtual ~ISpecialMarkable() = default;
    virtual void markSpecial(int row) = 0;
};

} // namespace Ryn::Stand
