#pragma once

namespace Ryn {

class IOTask;

// Runs stand tasks one at a time in the order they were added.
class ITaskManager
{
public:
    virtual ~ITaskManager() = default;

    virtual void add(IOTask* task) = 0;
    virtual bool isBusy() const = 0;
    // Forgets the queued tasks and the running one, without telling them.
    virtual void clear() = 0;
};

} // namespace Ryn
