/*
 * Fits the generic UDP requester to the Tibbo text protocol by forwarding its hooks to TibboUtils.
 */
#include "common/modules/TibboUdp.h"

#include "common/modules/ModuleMetaTypes.h"

namespace Common::Communication {

TibboUdp::TibboUdp(const QHostAddress& localAddress, ILogger& logger, QObject* parent,
                   quint16 destinationPort)
    : UdpCommandRequester(localAddress, logger, destinationPort, parent)
{
    // Qt can carry a custom type through a queued connection only once it is registered.
    registerModuleMetaTypes();
}

QByteArray TibboUdp::serialize(const TibboUtils::CommandInfo& command) const
{
    return TibboUtils::serialize(command);
}

bool TibboUdp::expectsReply(const TibboUtils::CommandInfo& command) const
{
    return !command.isReboot();
}

// The sent command is needed because a reply does not say which setting its value belongs to.
TibboUtils::ResponseParsingResult TibboUdp::parseReply(const QByteArray& data,
                                                       const TibboUtils::CommandInfo& sent) const
{
    return TibboUtils::parseResponse(data, sent);
}

void TibboUdp::emitFinished(const TibboUdpFinishStatus& status)
{
    emit commandFinished(status);
}

} // namespace Common::Communication

#include "moc_TibboUdp.cpp"
