/*
 * Writes the desired settings and reboots the module in one script, then reads the settings back
 * in another. verifyConfiguration gets both steps as callables together with the desired and the
 * read configuration, and its result goes to the completion. Between the two scripts the module is
 * searched for by MAC, and the address its reply came from is used from then on.
 */
#include "common/modules/TibboTaskSetConfiguration.h"

#include "common/modules/TibboTaskScripts.h"
#include "common/modules/VerifyConfiguration.h"

namespace Common::Communication {

namespace TU = TibboUtils;

TibboTaskSetConfiguration::TibboTaskSetConfiguration(const ModuleConfig& desired,
                                                     Completion completion,
                                                     const ModuleEnvironment& env)
    : m_desired(desired)
    , m_completion(std::move(completion))
    , m_env(env)
{
}

void TibboTaskSetConfiguration::exec(TibboTaskUtil& util)
{
    // Filled through the second lambda and also passed as the last argument, so both refer to the
    // same object.
    ModuleConfig readBackConfig;
    const SetConfigResultFull result = verifyConfiguration(
        [&] { return write(util); }, [&] { return readBack(util, readBackConfig); }, m_desired,
        readBackConfig);
    if (m_completion)
        m_completion(result);
}

bool TibboTaskSetConfiguration::write(TibboTaskUtil& util) const
{
    const ModuleAddressInfo& info = util.addressInfo();
    const QHostAddress destination = tibboDestination(info, m_env.broadcast);
    TibboTaskLoop loop;
    addSelectAndLogin(loop, info, m_env.broadcast);
    // The data connection is always TCP; the module's server/client mode is
    // what the program calls client.
    loop.add(TU::setCommand(TU::TP, QVariant::fromValue(TU::Tcp)), destination);
    // Client goes out as SRM2 and any other mode as SRM0. routingModeOf turns the 2 back into
    // Client, which keeps the written and the read value comparable.
    loop.add(TU::setCommand(TU::RM, QVariant::fromValue(m_desired.routingMode == TU::Client
                                                            ? TU::ServerClient
                                                            : TU::Server)),
             destination);
    loop.add(TU::setCommand(TU::PN, m_desired.port), destination);
    loop.add(TU::setCommand(TU::DI, m_desired.remoteIp.toIPv4Address()), destination);
    loop.add(TU::setCommand(TU::DP, m_desired.remotePort), destination);
    loop.add(TU::setCommand(TU::DH, m_desired.dhcp), destination);
    loop.add(TU::setCommand(TU::IP, m_desired.ip.toIPv4Address()), destination);
    loop.add(TU::setCommand(TU::GI, m_desired.gateway.toIPv4Address()), destination);
    loop.add(TU::setCommand(TU::NM, m_desired.netmask.toIPv4Address()), destination);
    // Must come last, as the settings before it need the open session. It awaits no reply, so only
    // the read-back shows what the module kept.
    loop.add(TU::rebootCommand(), destination);
    return loop.run(util.requester());
}

bool TibboTaskSetConfiguration::readBack(TibboTaskUtil& util, ModuleConfig& config) const
{
    if (!util.waiter().pause(m_env.timings.tibboRestartPauseMs))
        return false;

    const ModuleAddressInfo& old = util.addressInfo();
    QHostAddress sender;
    bool found = false;
    // Each attempt uses a fresh loop, and the first answered select ends the search. The stop
    // check after each run keeps a stopped task from using up the remaining attempts.
    for (int attempt = 0; attempt < kSelectAttempts && !found; ++attempt) {
        TibboTaskLoop select;
        // Goes by broadcast even if the module was reached directly before, since its former
        // address may no longer be valid.
        select.add(TU::selectCommand(old.mac), m_env.broadcast,
                   [&sender](const TibboTaskLoop::ResponseInfo& reply) { sender = reply.sender; });
        found = select.run(util.requester());
        if (util.waiter().isStopped())
            return false;
    }
    if (!found)
        return false;

    // The module may have come back at another address.
    ModuleAddressInfo info = old;
    // Only the address is replaced; the MAC stays. The destination is worked out again because the
    // new address may lie in another subnet, which also decides whether the login needs a select.
    info.moduleIp = sender;
    const QHostAddress destination = tibboDestination(info, m_env.broadcast);
    TibboTaskLoop read;
    addSelectAndLogin(read, info, m_env.broadcast);
    s_addBaseReadInfoCommands(read, destination, config);
    read.add(TU::logoutCommand(), destination);
    return read.run(util.requester());
}

} // namespace Common::Communication
