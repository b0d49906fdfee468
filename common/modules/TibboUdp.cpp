#include "common/modules/TibboUdp.h"

#include "common/modules/ModuleMetaTypes.h"

namespace Common::Communication {

TibboUdp::TibboUdp(const QHostAddress& localAddress, ILogger& logger, QObject* parent,
                   quint16 destinationPort)
    : CommonUdpInterface(localAddress, logger, destinationPort, parent)
{
    registerModuleMetaTypes();
}

bool TibboUdp::requestCommand(TibboUdpCommand command, std::optional<int> timeout,
                              std::optional<int> resends)
{
    return queueRequest([&] { m_pending = PendingRequest{std::move(command), timeout, resends}; });
}

void TibboUdp::handleDatagram(const QByteArray& data, const QHostAddress& sender)
{
    TibboUdpFinishStatus status;
    status.finishKind = UdpFinishKind::ReplyReceived;
    status.response = TibboUtils::parseResponse(data, m_currentCommand);
    status.sender = sender;
    emit commandFinished(status);
}

void TibboUdp::handleTimeout() { finish(UdpFinishKind::NoReply); }
void TibboUdp::handleSendFailed() { finish(UdpFinishKind::SendFailed); }
void TibboUdp::handleNoReplyExpected() { finish(UdpFinishKind::NoReplyExpected); }

bool TibboUdp::hasPendingCommand() const
{
    return m_pending.has_value();
}

UdpRequest TibboUdp::buildRequest() const
{
    UdpRequest request;
    request.data = TibboUtils::serialize(m_pending->command.command);
    request.address = m_pending->command.destination;
    request.expectReply = !m_pending->command.command.isReboot();
    request.timeout = m_pending->timeout;
    request.resends = m_pending->resends;
    return request;
}

void TibboUdp::takePendingCommand()
{
    m_currentCommand = m_pending->command.command;
    m_currentDestination = m_pending->command.destination;
    m_pending.reset();
}

void TibboUdp::finish(int kind)
{
    TibboUdpFinishStatus status;
    status.finishKind = kind;
    emit commandFinished(status);
}

} // namespace Common::Communication
