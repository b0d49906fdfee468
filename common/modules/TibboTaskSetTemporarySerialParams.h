/*
 * Declares the task that holds the optional serial settings until its script runs, and the
 * completion that receives the overall success along with a result per setting.
 */
#pragma once

#include "common/modules/ITask.h"
#include "common/modules/ModuleEnvironment.h"
#include "common/modules/SetSerialParamsParam.h"
#include "common/modules/SetSerialParamsResult.h"
#include "common/modules/TibboTaskUtil.h"

#include <functional>

namespace Common::Communication {

// Sets the module's serial baud rate and/or parity until its next restart.
class TibboTaskSetTemporarySerialParams : public ITask<TibboTaskUtil>
{
public:
    using Completion = std::function<void(bool success, const SetSerialParamsResult& result)>;

    TibboTaskSetTemporarySerialParams(const SetSerialParamsParam& param, Completion completion,
                                      const ModuleEnvironment& env = {});

    void exec(TibboTaskUtil& util) override;

private:
    // Either value may be absent and is then left out of the script.
    SetSerialParamsParam m_param;
    Completion m_completion;
    // A copy, since the default argument does not outlive the constructor call.
    ModuleEnvironment m_env;
};

} // namespace Common::Communication
