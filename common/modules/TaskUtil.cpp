/*
 * Couples a task thread with the threads that deliver outcomes or request a stop, through one
 * condition variable. The wait mutex covers sending, storing and sleeping; the stop flag has its
 * own mutex so that wait predicates can read it while the wait mutex is held. A stop is final, as
 * nothing clears the flag.
 */
#include "common/modules/TaskUtil.h"

#include <chrono>

namespace Common::Communication {

bool TaskUtil::runAndWait(const SendFunction& send, const std::function<bool()>& ready)
{
    std::unique_lock<std::mutex> lock(m_waitMutex);
    if (isStopped() || !send())
        return false;
    m_condition.wait(lock, [&] { return ready() || isStopped(); });
    // Asked once more so that an outcome which arrived together with a stop still counts.
    return ready();
}

void TaskUtil::notify(const std::function<void()>& store)
{
    std::lock_guard<std::mutex> lock(m_waitMutex);
    store();
    m_condition.notify_one();
}

bool TaskUtil::pause(int ms)
{
    std::unique_lock<std::mutex> lock(m_waitMutex);
    // wait_for() returns the predicate's value, so true means stopped; a notify() for an outcome
    // does not cut the pause short.
    return !m_condition.wait_for(lock, std::chrono::milliseconds(ms), [&] { return isStopped(); });
}

void TaskUtil::setStop()
{
    {
        // Released before the wait lock is taken: waiters lock in the order wait, then stop, and
        // nesting them the other way round here could deadlock.
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_stop = true;
    }
    // Wake a task that waits for a reply or sits in a pause.
    std::lock_guard<std::mutex> lock(m_waitMutex);
    // Holding the wait lock keeps this wake-up from falling between a waiter's check of the flag
    // and its sleep, where it would be lost.
    m_condition.notify_all();
}

bool TaskUtil::isStopped() const
{
    std::lock_guard<std::mutex> lock(m_stopMutex);
    return m_stop;
}

TaskUtil::Decorator TaskUtil::decoratorCb(std::function<bool()> ready)
{
    // The returned function captures this waiter by pointer and must not be called after the
    // waiter is gone.
    return [this, ready = std::move(ready)](const SendFunction& send) {
        return runAndWait(send, ready);
    };
}

} // namespace Common::Communication
