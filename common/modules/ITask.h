#pragma once

namespace Common::Communication {

// One module task: runs whole on a worker thread and reports through the
// completion it was made with.
template <typename Util>
class ITask
{
public:
    virtual ~ITask() = default;
    virtual void exec(Util& util) = 0;
};

} // namespace Common::Communication
