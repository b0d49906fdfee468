/*
 * Sends the requested serial settings between a login and a logout, as volatile sets, and reports
 * the script's success for each setting that was asked for.
 */
#include "common/modules/TibboTaskSetTemporarySerialParams.h"

#include "common/modules/TibboTaskScripts.h"

namespace Common::Communication {

namespace TU = TibboUtils;

TibboTaskSetTemporarySerialParams::TibboTaskSetTemporarySerialParams(
    const SetSerialParamsParam& param, Completion completion, const ModuleEnvironment& env)
    : m_param(param)
    , m_completion(std::move(completion))
    , m_env(env)
{
}

void TibboTaskSetTemporarySerialParams::exec(TibboTaskUtil& util)
{
    // With neither setting given, nothing is sent and the task reports success.
    bool success = true;
    if (m_param.baudRate || m_param.parity) {
        const QHostAddress destination = tibboDestination(util.addressInfo(), m_env.broadcast);
        TibboTaskLoop loop;
        loop.add(TU::loginCommand(), destination);
        if (m_param.baudRate)
            loop.add(TU::volatileSetCommand(TU::BR, *m_param.baudRate), destination);
        // The number passed is Qt's parity value; parityText turns it into the module's digit.
        if (m_param.parity)
            loop.add(TU::volatileSetCommand(TU::PR, int(*m_param.parity)), destination);
        loop.add(TU::logoutCommand(), destination);
        success = loop.run(util.requester());
    }

    // The script has a single result, so when both settings are requested their flags are equal. A
    // setting that was not requested keeps its default flag.
    SetSerialParamsResult result;
    if (m_param.baudRate)
        result.baudRateSet = success;
    if (m_param.parity)
        result.paritySet = success;
    if (m_completion)
        m_completion(success, result);
}

} // namespace Common::Communication
