/*
 * Sends login, a volatile set of the baud rate and logout to the module as one script, then hands
 * the script's result to the completion.
 */
#include "common/modules/TibboTaskChangeBaudVolatile.h"

#include "common/modules/TibboTaskScripts.h"

namespace Common::Communication {

namespace TU = TibboUtils;

TibboTaskChangeBaudVolatile::TibboTaskChangeBaudVolatile(int baudRate, Completion completion,
                                                         const ModuleEnvironment& env)
    : m_baudRate(baudRate)
    , m_completion(std::move(completion))
    , m_env(env)
{
}

void TibboTaskChangeBaudVolatile::exec(TibboTaskUtil& util)
{
    const QHostAddress destination = tibboDestination(util.addressInfo(), m_env.broadcast);
    TibboTaskLoop loop;
    loop.add(TU::loginCommand(), destination);
    // For 9600 this goes out as PBR3, since the module takes the rate's list index.
    loop.add(TU::volatileSetCommand(TU::BR, m_baudRate), destination);
    loop.add(TU::logoutCommand(), destination);
    const bool success = loop.run(util.requester());
    // Calling an empty std::function throws.
    if (m_completion)
        m_completion(success);
}

} // namespace Common::Communication
