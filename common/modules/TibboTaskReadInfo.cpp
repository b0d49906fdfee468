/*
 * Builds one script that reads the shared settings and then the Tibbo-specific ones into a local
 * object, runs it and reports the outcome.
 */
#include "common/modules/TibboTaskReadInfo.h"

#include "common/modules/TibboTaskScripts.h"

namespace Common::Communication {

TibboTaskReadInfo::TibboTaskReadInfo(Completion completion, const ModuleEnvironment& env)
    : m_completion(std::move(completion))
    , m_env(env)
{
}

void TibboTaskReadInfo::exec(TibboTaskUtil& util)
{
    const ModuleAddressInfo& info = util.addressInfo();
    const QHostAddress destination = tibboDestination(info, m_env.broadcast);
    // The reply callbacks hold references into this object, so it must outlive the run of the
    // loop.
    TibboModuleConfig read;
    TibboTaskLoop loop;
    addSelectAndLogin(loop, info, m_env.broadcast);
    s_addBaseReadInfoCommands(loop, destination, read.config);
    s_addReadTibboSpecificCommands(loop, destination, read.tibboSpecific);
    loop.add(TibboUtils::logoutCommand(), destination);

    const bool success = loop.run(util.requester());
    // A script that fails midway may have filled some fields; they are not passed on.
    if (m_completion)
        m_completion(success, success ? read : TibboModuleConfig());
}

} // namespace Common::Communication
