#pragma once

#include "common/modules/ITask.h"
#include "common/modules/ModuleEnvironment.h"
#include "common/modules/TibboModuleConfig.h"
#include "common/modules/TibboTaskUtil.h"

#include <functional>

namespace Common::Communication {

// Reads a Tibbo module's settings: [select], login, the eleven base gets, IB,
// RC, logout. A failed read reports a zero configuration.
class TibboTaskReadInfo : public ITask<TibboTaskUtil>
{
public:
    using Completion = std::function<void(bool success, const TibboModuleConfig& config)>;

    explicit TibboTaskReadInfo(Completion completion, const ModuleEnvironment& env = {});

    void exec(TibboTaskUtil& util) override;

private:
    Completion m_completion;
    ModuleEnvironment m_env;
};

} // namespace Common::Communication
