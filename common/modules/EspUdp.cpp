/*
 * Binds the generic UDP requester to the ESP text format: EspUtils builds each datagram and reads
 * each reply, and the end of a command goes out as the commandFinished signal.
 */
#include "common/modules/EspUdp.h"

#include "common/modules/ModuleMetaTypes.h"

namespace Common::Communication {

EspUdp::EspUdp(const QHostAddress& localAddress, ILogger& logger, quint16 port, QObject* parent)
    : UdpCommandRequester(localAddress, logger, port, parent)
{
    registerModuleMetaTypes();
}

QByteArray EspUdp::serialize(const EspUtils::CommandInfo& command) const
{
    return EspUtils::serialize(command);
}

EspUtils::ResponseParsingResult EspUdp::parseReply(const QByteArray& data,
                                                   const EspUtils::CommandInfo& sent) const
{
    // An "OK" reply doesn't name its command, so the sent id picks the parser.
    return EspUtils::parseResponse(data, sent.id);
}

void EspUdp::emitFinished(const EspUdpFinishedStatus& status)
{
    emit commandFinished(status);
}

} // namespace Common::Communication

#include "moc_EspUdp.cpp"
