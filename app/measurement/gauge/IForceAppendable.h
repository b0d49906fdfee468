#pragma once

namespace Ryn::Fg {

// Takes one sample: the first stands at 0, each later one at the previous
// time plus the interval.
class IForceAppendable
{
public:
    virtual ~IForceAppendable() = default;
    virtual void appendForce(int interval, double force) = 0;
};

} // namespace Ryn::Fg
