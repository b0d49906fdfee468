/*
 * Runs one settings read against the address in the task's context and passes the outcome to the
 * completion.
 */
#include "common/modules/EspTaskReadInfo.h"

#include "common/modules/EspReadConfig.h"

namespace Common::Communication {

EspTaskReadInfo::EspTaskReadInfo(Completion completion, const ModuleEnvironment& env)
    : m_completion(std::move(completion))
    , m_env(env)
{
}

void EspTaskReadInfo::exec(EspTaskUtil& util)
{
    const std::optional<EspModuleConfig> read = readConfig(util, util.addressInfo(), m_env.broadcast);
    // A failed read still completes, with false and a default config.
    if (m_completion)
        m_completion(read.has_value(), read.value_or(EspModuleConfig()));
}

} // namespace Common::Communication
