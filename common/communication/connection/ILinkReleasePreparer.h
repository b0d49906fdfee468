#pragma once

#include <functional>

namespace Common::Communication {

// What must reach a device before its link is let go: a connected stand
// stopped (it cannot say whether it moves), a streaming gauge silenced.
class ILinkReleasePreparer
{
public:
    virtual ~ILinkReleasePreparer() = default;
    // The user asked for the link to go but may first be asked something
    // (unsaved results, a new search): what moves is stopped now, not once
    // the question is answered. The release that follows goes on from this
    // stop; keepLink() ends it when the user declines.
    virtual void stopAhead() = 0;
    virtual void keepLink() = 0;
    // Starts that work and calls `done` once when it has ended, however it
    // ended: true, the link may go; false, the user chose to keep it (a stop
    // not confirmed). False when there is nothing to do, and `done` is not
    // called.
    virtual bool prepareRelease(std::function<void(bool letGo)> done) = 0;
};

} // namespace Common::Communication
