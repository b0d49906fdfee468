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
    return m_requester.requestCommand(std::move(request), timeout ? timeout : m_replyTimeoutMs,
                                      retries ? retries : m_resends);
}

} // namespace Ryn::Communication
