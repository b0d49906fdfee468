#pragma once

#include <functional>

namespace Common::Communication {

// What must reach a device before its link is let go: a connected stand
// stopped (it cannot say whether it moves), a streaming gauge silenced.
class ILinkReleasePreparer
{
public:
    virtual ~ILinkReleasePreparer() = default;
    // Starts that work and calls `done` once when it has ended, however it
    // ended; false when there is nothing to do, and `done` is not called.
    virtual bool prepareRelease(std::function<void()> done) = 0;
};

} // namespace Common::Communication
