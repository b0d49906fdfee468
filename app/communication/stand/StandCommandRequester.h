#pragma once

#include "app/communication/stand/CommandId.h"
#include "common/communication/device/CommandRequester.h"

namespace Ryn::Communication {

// The stand's typed command requests, queued as command operations of its
// device engine; Stop() as an urgent one. A request without its own reply time or resend count gets
// the requester's, and without those the command engine's defaults.
class StandCommandRequester
    : public Common::Communication::ICommandRequester<
          Common::Communication::DevCommandInfo<Stand::CommandId>, bool>
{
public:
    using Request = Common::Communication::DevCommandInfo<Stand::CommandId>;

    StandCommandRequester(Common::Communication::DeviceEngineComposed* engine,
                          std::optional<int> replyTimeoutMs = std::nullopt,
                          std::optional<int> resends = std::nullopt);

    bool requestCommand(Request request, std::optional<int> timeout,
                        std::optional<int> retries) override;

private:
    Common::Communication::CommandRequester<Stand::CommandId> m_requester;
    std::optional<int> m_replyTimeoutMs;
    std::optional<int> m_resends;
};

} // namespace Ryn::Communication
