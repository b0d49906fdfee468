/*
 * Declares the task that carries a baud rate and a completion to the run of its script.
 */
#pragma once

#include "common/modules/ITask.h"
#include "common/modules/ModuleEnvironment.h"
#include "common/modules/TibboTaskUtil.h"

#include <functional>

namespace Common::Communication {

// Switches the module's serial baud rate until its next restart.
class TibboTaskChangeBaudVolatile : public ITask<TibboTaskUtil>
{
public:
    using Completion = std::function<void(bool success)>;

    TibboTaskChangeBaudVolatile(int baudRate, Completion completion,
                                const ModuleEnvironment& env = {});

    void exec(TibboTaskUtil& util) override;

private:
    int m_baudRate;
    Completion m_completion;
    // Held by value, because the constructor's default argument is a temporary that ends with the
    // call.
    ModuleEnvironment m_env;
};

} // namespace Common::Communication
