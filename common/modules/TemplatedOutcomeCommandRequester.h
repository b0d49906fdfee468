#pragma once

#include "common/communication/commands/ICommandRequester.h"
#include "common/modules/OperationOutcome.h"
#include "common/modules/TaskUtil.h"

#include <optional>
#include <utility>

namespace Common::Communication {

// Turns a module requester that only queues a command into one blocking call
// on the task thread that returns the command's outcome.
template <typename Request>
class TemplatedOutcomeCommandRequester : public ICommandRequester<Request, OperationOutcome>
{
public:
    TemplatedOutcomeCommandRequester(ICommandRequester<Request, bool>& requester,
                                     TaskUtil::Decorator decorator)
        : m_requester(requester)
        , m_decorator(std::move(decorator))
    {
    }

    OperationOutcome requestCommand(Request request, std::optional<int> timeout,
                                    std::optional<int> retries) override
    {
        const bool finished = m_decorator([&] {
            m_outcome = OperationOutcome();
            return m_requester.requestCommand(std::move(request), timeout, retries);
        });
        return finished ? m_outcome : OperationOutcome();
    }

    // Both run under the waiter's lock.
    void setOutcome(const OperationOutcome& outcome) { m_outcome = outcome; }
    bool hasOutcome() const { return m_outcome.present; }

private:
    ICommandRequester<Request, bool>& m_requester;
    TaskUtil::Decorator m_decorator;
    OperationOutcome m_outcome;
};

} // namespace Common::Communication
