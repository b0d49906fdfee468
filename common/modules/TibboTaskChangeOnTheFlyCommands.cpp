/*
 * Sends login, a set of RC and a reboot as one script, pauses, and then reports the script's
 * result.
 */
#include "common/modules/TibboTaskChangeOnTheFlyCommands.h"

#include "common/modules/TibboTaskScripts.h"

namespace Common::Communication {

namespace TU = TibboUtils;

TibboTaskChangeOnTheFlyCommands::TibboTaskChangeOnTheFlyCommands(bool enabled,
                                                                 Completion completion,
                                                                 const ModuleEnvironment& env)
    : m_enabled(enabled)
    , m_completion(std::move(completion))
    , m_env(env)
{
}

void TibboTaskChangeOnTheFlyCommands::exec(TibboTaskUtil& util)
{
    const QHostAddress destination = tibboDestination(util.addressInfo(), m_env.broadcast);
    TibboTaskLoop loop;
    loop.add(TU::loginCommand(), destination);
    loop.add(TU::setCommand(TU::RC, m_enabled), destination);
    // The reboot awaits no reply, so it counts as done once sent; success does not prove that the
    // module has restarted.
    loop.add(TU::rebootCommand(), destination);
    const bool success = loop.run(util.requester());
    // The pause neither depends on the script's result nor changes it.
    util.waiter().pause(m_env.timings.onTheFlyPauseMs);
    if (m_completion)
        m_completion(success);
}

} // namespace Common::Communication
