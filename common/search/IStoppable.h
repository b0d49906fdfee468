#pragma once

namespace Common::Communication {

// A stop request that a worker looks at between two steps; any thread.
class IStoppable
{
public:
    virtual ~IStoppable() = default;
    virtual bool isStopped() const = 0;
};

} // namespace Common::Communication
