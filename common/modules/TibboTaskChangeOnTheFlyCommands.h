#pragma once

#include "common/modules/ITask.h"
#include "common/modules/ModuleEnvironment.h"
#include "common/modules/TibboTaskUtil.h"

#include <functional>

namespace Common::Communication {

// Switches the module's on-the-fly commands (RC) and restarts it; reports
// only after the module had time to come back, failure included.
class TibboTaskChangeOnTheFlyCommands : public ITask<TibboTaskUtil>
{
public:
    using Completion = std::function<void(bool success)>;

    TibboTaskChangeOnTheFlyCommands(bool enabled, Completion completion,
                                    const ModuleEnvironment& env = {});

    void exec(TibboTaskUtil& util) override;

private:
    bool m_enabled;
    Completion m_completion;
    ModuleEnvironment m_env;
};

} // namespace Common::Communication
