#pragma once

namespace Ryn {

class IOTask;

// Runs stand tasks one at a time in the order they were added; stops first.
class ITaskManager
{
public:
    virtual ~ITaskManager() = default;

    virtual void add(IOTask* task) = 0;
    // A stop runs before everything else: every task that yields to stops,
    // queued or on its way, is dropped and told so, and the stop starts at
    // once, unless another stop is on its way, which it then follows: that
    // one is urged (IOTask::urge) to put its Stop() on the wire again now.
    // The stop on its way added again is urged alone.
    virtual void addStop(IOTask* stop) = 0;
    virtual bool isBusy() const = 0;
    // The task waits in the queue or is the one under way. Since a stop
    // drops every task that yields to it, such a task still held when a stop
    // ends was added after that stop.
    virtual bool holds(const IOTask* task) const = 0;
    // Forgets the queued tasks and the running one, without telling them.
    virtual void clear() = 0;
};

} // namespace Ryn
