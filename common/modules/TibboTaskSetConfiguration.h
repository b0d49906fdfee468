#pragma once

#include "common/modules/ITask.h"
#include "common/modules/ModuleEnvironment.h"
#include "common/modules/SetConfigResultFull.h"
#include "common/modules/TibboTaskUtil.h"

#include <functional>

namespace Common::Communication {

// Writes a network configuration, lets the module restart, finds it again by
// its MAC (its address may have changed) and reads the configuration back.
class TibboTaskSetConfiguration : public ITask<TibboTaskUtil>
{
public:
    static constexpr int kSelectAttempts = 5;

    using Completion = std::function<void(const SetConfigResultFull& result)>;

    TibboTaskSetConfiguration(const ModuleConfig& desired, Completion completion,
                              const ModuleEnvironment& env = {});

    void exec(TibboTaskUtil& util) override;

private:
    bool write(TibboTaskUtil& util) const;
    bool readBack(TibboTaskUtil& util, ModuleConfig& config) const;

    ModuleConfig m_desired;
    Completion m_completion;
    ModuleEnvironment m_env;
};

} // namespace Common::Communication
