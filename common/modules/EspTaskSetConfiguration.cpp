/*
 * Writes new settings to an ESP module and checks them by reading them back. exec hands
 * verifyConfiguration two steps, writeConfig and readBack, with the wanted settings and the place
 * for those read, and reports its result once. writeConfig talks to the known address; readBack
 * searches by MAC, as the module may answer from another one.
 */
#include "common/modules/EspTaskSetConfiguration.h"

#include "common/modules/EspReadConfig.h"
#include "common/modules/EspUdp.h"
#include "common/modules/VerifyConfiguration.h"

namespace Common::Communication {

EspTaskSetConfiguration::EspTaskSetConfiguration(const ModuleConfig& desired,
                                                 Completion completion,
                                                 const ModuleEnvironment& env)
    : m_desired(desired)
    , m_completion(std::move(completion))
    , m_env(env)
{
}

void EspTaskSetConfiguration::exec(EspTaskUtil& util)
{
    ModuleConfig readBackConfig;
    const SetConfigResultFull result = verifyConfiguration(
        [&] { return writeConfig(util); }, [&] { return readBack(util, readBackConfig); },
        m_desired, readBackConfig);
    if (m_completion)
        m_completion(result);
}

bool EspTaskSetConfiguration::writeConfig(EspTaskUtil& util) const
{
    const QHostAddress destination = util.addressInfo().destination(m_env.broadcast);
    EspUtils::TcpConfig tcp;
    tcp.mode = m_desired.routingMode;
    tcp.port = m_desired.port;
    tcp.remoteIp = m_desired.remoteIp;
    tcp.flag = true;
    EspUtils::StaIpConfig ip;
    ip.dhcp = m_desired.dhcp;
    ip.ip = m_desired.ip;
    ip.gateway = m_desired.gateway;
    ip.netmask = m_desired.netmask;

    // The IP settings go last, because they may move the module while both commands use the
    // destination worked out above.
    const EspUtils::CommandInfo commands[] = {
        EspUtils::CommandInfo(EspUtils::TcpConfigure, QVariant::fromValue(tcp)),
        EspUtils::CommandInfo(EspUtils::StaIpConfigure, QVariant::fromValue(ip)),
    };
    for (const EspUtils::CommandInfo& command : commands) {
        // Stops at the first failure: a failed TCP command leaves the IP settings unsent, but a
        // failed IP command comes after the TCP settings were accepted.
        if (!util.requester().requestCommand(EspUdpCommand{command, destination, {}}, {}, {}).ok)
            return false;
    }
    return true;
}

bool EspTaskSetConfiguration::readBack(EspTaskUtil& util, ModuleConfig& config) const
{
    if (!util.waiter().pause(m_env.timings.espReadBackPauseMs))
        return false;

    const ModuleAddressInfo& old = util.addressInfo();
    const EspUtils::SelectParams select{old.mac, util.isPort65533()};
    const EspUdpCommand command{
        EspUtils::CommandInfo(EspUtils::SelectModule, QVariant::fromValue(select)), m_env.broadcast,
        {}};
    std::optional<QHostAddress> sender;
    // Sends the select up to five times and leaves at the first good reply; a stop request ends
    // the search before the next send.
    for (int attempt = 0; attempt < kSelectAttempts && !sender; ++attempt) {
        if (util.waiter().isStopped())
            return false;
        const OperationOutcome outcome = util.requester().requestCommand(command, {}, {});
        if (outcome.ok)
            sender = outcome.value.value<EspUdpFinishedStatus>().sender;
    }
    if (!sender)
        return false;

    // The module may have come back at another address.
    ModuleAddressInfo info = old;
    info.moduleIp = *sender;
    const std::optional<EspModuleConfig> read = readConfig(util, info, m_env.broadcast);
    if (!read)
        return false;
    // Reached only after a complete read, so config is untouched on failure.
    config = read->config;
    return true;
}

} // namespace Common::Communication
