/*
 * Asks an ESP module for its settings and turns the reply into an EspModuleConfig. Both the plain
 * read task and the read-back after a write go through it. It waits in the requester for the
 * outcome, gives up unless the command succeeded, and fills in the values that the reply doesn't
 * carry.
 */
#include "common/modules/EspReadConfig.h"

#include "common/modules/EspUdp.h"

namespace Common::Communication {

namespace {

constexpr quint32 kEspBaudRate = 115200;

} // namespace

std::optional<EspModuleConfig> readConfig(EspTaskUtil& util, const ModuleAddressInfo& info,
                                          const QHostAddress& broadcast)
{
    const EspUdpCommand command{EspUtils::CommandInfo(EspUtils::ReadConfig, {}),
                                info.destination(broadcast), {}};
    const OperationOutcome outcome = util.requester().requestCommand(command, {}, {});
    if (!outcome.ok || !outcome.value.canConvert<EspUdpFinishedStatus>())
        return std::nullopt;
    const EspUdpFinishedStatus status = outcome.value.value<EspUdpFinishedStatus>();
    if (status.finishKind != UdpFinishKind::ReplyReceived
        && status.finishKind != UdpFinishKind::NoReplyExpected)
        return std::nullopt;

    const QVariant value = status.response.value;
    // A response value of another type becomes a default Config, which gives null addresses and
    // port 0 rather than nullopt.
    const EspUtils::Config read =
        value.canConvert<EspUtils::Config>() ? value.value<EspUtils::Config>() : EspUtils::Config();
    EspModuleConfig result;
    // An empty DHCP field in the reply counts as DHCP off.
    result.config.dhcp = read.dhcp.value_or(false);
    result.config.ip = read.ip;
    result.config.gateway = read.gateway;
    result.config.netmask = read.netmask;
    result.config.remoteIp = read.remoteIp;
    result.config.port = read.port;
    result.config.remotePort = read.remotePort;
    result.config.routingMode = read.routingMode;
    result.config.protocol = 0;
    result.config.baud = kEspBaudRate;
    result.config.parity = 0;
    result.addressObtained = read.addressObtained;
    return result;
}

} // namespace Common::Communication
