#pragma once

#include "common/modules/EspTaskUtil.h"
#include "common/modules/ITask.h"
#include "common/modules/ModuleEnvironment.h"
#include "common/modules/SetConfigResultFull.h"

#include <functional>

namespace Common::Communication {

// Writes the TCP and the IP settings, waits, finds the module again by its
// MAC (its address may have changed) and reads the settings back.
class EspTaskSetConfiguration : public ITask<EspTaskUtil>
{
public:
    static constexpr int kSelectAttempts = 5;

    using Completion = std::function<void(const SetConfigResultFull& result)>;

    EspTaskSetConfiguration(const ModuleConfig& desired, Completion completion,
                            const ModuleEnvironment& env = {});

    void exec(EspTaskUtil& util) override;

private:
    bool writeConfig(EspTaskUtil& util) const;
    bool readBack(EspTaskUtil& util, ModuleConfig& config) const;

    ModuleConfig m_desired;
    Completion m_completion;
    ModuleEnvironment m_env;
};

} // namespace Common::Communication
