#pragma once

#include "common/modules/AbstractTaskExecutor.h"
#include "common/modules/ITask.h"

#include <memory>

namespace Common::Communication {

// Runs one task of a module kind on a worker thread and hands its context
// the outcome of each of its commands; the context turns a requester's finish
// status into the outcome (onCommandFinished).
template <typename Util, typename Requester>
class ModuleTaskExecutor : public AbstractTaskExecutor
{
public:
    using Status = typename Requester::FinishStatus;

    using AbstractTaskExecutor::AbstractTaskExecutor;
    // Stops a running task (cut short between commands and in its pauses)
    // and waits for its thread; no taskFinished follows.
    ~ModuleTaskExecutor() override { stopAndWait(); }

    void setRequester(Requester* requester)
    {
        m_requester = requester;
        connect(requester, &Requester::commandFinished, this,
                [this](const Status& status) { onCommandFinished(status); });
    }

    // As the destructor does; for owners whose task writes into their members.
    void stop() { stopAndWait(); }

    void requestStop() override
    {
        if (m_context)
            m_context->waiter().setStop();
    }

    void releaseTask() override
    {
        m_task.reset();
        m_context.reset();
    }

    void onCommandFinished(const Status& status)
    {
        // A reply that comes after its task ended reaches no context.
        if (isRunning() && m_context)
            m_context->onCommandFinished(status);
    }

protected:
    template <typename... ContextArgs>
    bool run(std::unique_ptr<ITask<Util>> task, ContextArgs&&... args)
    {
        if (isRunning() || !m_requester || !task)
            return false;
        releaseTask();
        m_task = std::move(task);
        m_context = std::make_unique<Util>(*m_requester, std::forward<ContextArgs>(args)...);
        ITask<Util>* running = m_task.get();
        Util* context = m_context.get();
        return start([running, context] { running->exec(*context); });
    }

private:
    Requester* m_requester = nullptr;
    std::unique_ptr<ITask<Util>> m_task;
    std::unique_ptr<Util> m_context;
};

} // namespace Common::Communication
