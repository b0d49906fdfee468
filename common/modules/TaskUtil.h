#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace Common::Communication {

// Lets a task thread send one command and sleep until its outcome arrives,
// and lets the owner stop the task between commands or during a pause.
class TaskUtil
{
public:
    using SendFunction = std::function<bool()>;
    using Decorator = std::function<bool(const SendFunction&)>;

    // Under the wait lock: send, then wait until `ready` or a stop. The lock
    // is held from before the send, so an outcome that arrives at once is not
    // missed. False when stopped, when the send was refused, or when the wait
    // ended by a stop.
    bool runAndWait(const SendFunction& send, const std::function<bool()>& ready);

    // Runs `store` under the wait lock and wakes the waiting task.
    void notify(const std::function<void()>& store);

    // Sleeps up to ms; false when the pause ended by a stop.
    bool pause(int ms);

    void setStop();
    bool isStopped() const;

    // A send decorator bound to this waiter, finished when `ready` holds.
    Decorator decoratorCb(std::function<bool()> ready);

private:
    std::mutex m_waitMutex;
    std::condition_variable m_condition;
    bool m_stop = false;
    mutable std::mutex m_stopMutex;
};

} // namespace Common::Communication
