#pragma once

#include "common/communication/commands/ICommandRequester.h"
#include "common/modules/CommonUdpInterface.h"
#include "common/modules/UdpCommand.h"
#include "common/modules/UdpCommandFinishStatus.h"

#include <optional>

namespace Common::Communication {

// The requester side shared by the module protocols: keeps the one accepted
// command until the endpoint's thread writes it, remembers the command
// written so that its reply is parsed against it, and turns every ending
// into one finish status. The protocol says how a command is written, whether
// it awaits a reply and how a reply reads, and emits the status.
template <typename Command, typename Response>
class UdpCommandRequester : public CommonUdpInterface,
                            public ICommandRequester<UdpCommand<Command>, bool>
{
public:
    using FinishStatus = UdpCommandFinishStatus<Response>;

    using CommonUdpInterface::CommonUdpInterface;

    // Called from a task thread; false while a command is stored or in flight.
    bool requestCommand(UdpCommand<Command> command, std::optional<int> timeout,
                        std::optional<int> resends) override
    {
        return queueRequest(
            [&] { m_pending = PendingRequest{std::move(command), timeout, resends}; });
    }

protected:
    virtual QByteArray serialize(const Command& command) const = 0;
    virtual bool expectsReply(const Command& command) const = 0;
    virtual Response parseReply(const QByteArray& data, const Command& sent) const = 0;
    virtual void emitFinished(const FinishStatus& status) = 0;

    void handleDatagram(const QByteArray& data, const QHostAddress& sender) override
    {
        FinishStatus status;
        status.finishKind = UdpFinishKind::ReplyReceived;
        status.response = parseReply(data, m_currentCommand);
        status.sender = sender;
        emitFinished(status);
    }
    void handleTimeout() override { finish(UdpFinishKind::NoReply); }
    void handleSendFailed() override { finish(UdpFinishKind::SendFailed); }
    void handleNoReplyExpected() override { finish(UdpFinishKind::NoReplyExpected); }

    bool hasPendingCommand() const override { return m_pending.has_value(); }

    UdpRequest buildRequest() const override
    {
        UdpRequest request;
        request.data = serialize(m_pending->command.command);
        request.address = m_pending->command.destination;
        request.expectReply = expectsReply(m_pending->command.command);
        request.timeout = m_pending->timeout;
        request.resends = m_pending->resends;
        return request;
    }

    void takePendingCommand() override
    {
        m_currentCommand = m_pending->command.command;
        m_currentDestination = m_pending->command.destination;
        m_pending.reset();
    }

private:
    struct PendingRequest
    {
        UdpCommand<Command> command;
        std::optional<int> timeout;
        std::optional<int> resends;
    };

    void finish(int kind)
    {
        FinishStatus status;
        status.finishKind = kind;
        emitFinished(status);
    }

    Command m_currentCommand;
    QHostAddress m_currentDestination;
    std::optional<PendingRequest> m_pending;
};

} // namespace Common::Communication
