#pragma once

#include "common/communication/commands/ICommandRequester.h"
#include "common/communication/engine/IUniversalRequester.h"

namespace Common::Communication {

// Sends one fixed device request (a DevCommandInfo) through a device's
// command requester, with the request's own timeout and resend count.
template <typename Request>
class UniversalRequester : public IUniversalRequester
{
public:
    UniversalRequester(ICommandRequester<Request, bool>* requester, const Request& request)
        : m_requester(requester), m_request(request)
    {
    }

    bool send() override
    {
        return m_requester->requestCommand(m_request, m_request.timeout(), m_request.retries());
    }

    int commandId() const override { return static_cast<int>(m_request.commandId()); }

private:
    ICommandRequester<Request, bool>* m_requester;
    Request m_request;
};

} // namespace Common::Communication
