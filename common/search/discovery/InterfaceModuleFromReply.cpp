/*
 * Keeps the per-port knowledge of discovery in one place: the management port alone decides which
 * command goes out, when the gathered bytes make a whole reply and which module class is built
 * from them. The functions share no state. A caller sends the command, gathers bytes until the
 * reply counts as complete, then has the module created.
 */
#include "common/search/discovery/InterfaceModuleFromReply.h"

#include "common/modules/EspModule.h"
#include "common/modules/EspUtils.h"
#include "common/modules/InterfaceModuleFactory.h"
#include "common/modules/TibboModule.h"
#include "common/modules/TibboUtils.h"

namespace Common::Communication {

QByteArray discoveryCommand(quint16 managementPort)
{
    if (managementPort == ModuleEnvironment::kTibboPort)
        return TibboUtils::serialize(TibboUtils::echoCommand());
    return EspUtils::serialize(EspUtils::CommandInfo(EspUtils::Status, QVariant()));
}

bool isCompleteDiscoveryReply(quint16 managementPort, const QByteArray& reply)
{
    // At least five slashes are needed: a reply with four is still incomplete, so the caller goes
    // on gathering.
    if (managementPort == ModuleEnvironment::kTibboPort)
        return reply.count('/') > 4;
    if (isEspPort(managementPort))
        return reply.contains(',');
    return false;
}

AbstractInterfaceModule* createInterfaceModuleFromReply(
    const QHostAddress& localAddress, const QHostAddress& moduleAddress, quint16 udpPort,
    const QHostAddress& localNetmask, const QByteArray& reply, ILogger& logger, QObject* parent,
    const ModuleEnvironment& env)
{
    if (udpPort == ModuleEnvironment::kTibboPort) {
        const TibboUtils::EchoSummary echo = TibboUtils::parseEchoReply(reply);
        return new TibboModule(moduleAddress, localAddress, localNetmask, echo.mac,
                               echo.addressObtained, logger, parent, env);
    }
    if (isEspPort(udpPort)) {
        const EspUtils::StatusResponse status = EspUtils::parseStatusResponse(reply);
        // The ESP ports share one class; the flag tells it whether the upper-case port answered.
        return new EspModule(moduleAddress, localAddress, localNetmask, status.mac,
                             status.addressObtained,
                             udpPort == ModuleEnvironment::kEspUpperCasePort, logger, parent, env);
    }
    return nullptr;
}

} // namespace Common::Communication
