#pragma once

#include "common/modules/ModuleAddressInfo.h"
#include "common/modules/OperationOutcome.h"
#include "common/modules/TaskUtil.h"
#include "common/modules/TemplatedOutcomeCommandRequester.h"
#include "common/modules/UdpCommand.h"

namespace Common::Communication {

// What a module task works with during one run: the waiter, the blocking
// requester over the module's UDP requester, and the module's address.
template <typename Command>
class ModuleTaskContext
{
public:
    using Requester = TemplatedOutcomeCommandRequester<UdpCommand<Command>>;

    ModuleTaskContext(ICommandRequester<UdpCommand<Command>, bool>& requester,
                      const ModuleAddressInfo& addressInfo)
        : m_requester(requester, m_waiter.decoratorCb([this] { return m_requester.hasOutcome(); }))
        , m_addressInfo(addressInfo)
    {
    }
    ModuleTaskContext(const ModuleTaskContext&) = delete;
    ModuleTaskContext& operator=(const ModuleTaskContext&) = delete;

    Requester& requester() { return m_requester; }
    TaskUtil& waiter() { return m_waiter; }
    const ModuleAddressInfo& addressInfo() const { return m_addressInfo; }

    // Requester's thread: hands the outcome of the running command to the task.
    void finishCommand(const OperationOutcome& outcome)
    {
        m_waiter.notify([&] { m_requester.setOutcome(outcome); });
    }

private:
    TaskUtil m_waiter;
    Requester m_requester;
    ModuleAddressInfo m_addressInfo;
};

} // namespace Common::Communication
