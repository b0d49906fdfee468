#include "app/communication/stand/StandCommandRequester.h"

namespace Ryn::Communication {

StandCommandRequester::StandCommandRequester(Common::Communication::DeviceEngineComposed* engine,
                                             std::optional<int> replyTimeoutMs,
                                             std::optional<int> resends)
    : m_requester(engine), m_replyTimeoutMs(replyTimeoutMs), m_resends(resends)
{
}

bool StandCommandRequester::requestCommand(Request request, std::optional<int> timeout,
                                           std::optional<int> retries)
{
    timeout = timeout ? timeout : m_replyTimeoutMs;
    retries = retries ? retries : m_resends;
    // A stop waits for nothing: not for the command on its way, nor for an echo.
    if (request.commandId() == Stand::CommandId::Stop)
        return m_requester.requestUrgentCommand(std::move(request), timeout, retries);
    return m_requester.requestCommand(std::move(request), timeout, retries);
}

} // namespace Ryn::Communication
