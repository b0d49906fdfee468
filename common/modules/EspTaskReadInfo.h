/*
 * Reads a module's settings once on the worker thread and reports them through a completion given
 * at construction.
 */
#pragma once

#include "common/modules/EspModuleConfig.h"
#include "common/modules/EspTaskUtil.h"
#include "common/modules/ITask.h"
#include "common/modules/ModuleEnvironment.h"

#include <functional>

namespace Common::Communication {

// Reads an ESP module's settings with one "AT+ACONFIG?".
class EspTaskReadInfo : public ITask<EspTaskUtil>
{
public:
    using Completion = std::function<void(bool ok, const EspModuleConfig& config)>;

    explicit EspTaskReadInfo(Completion completion, const ModuleEnvironment& env = {});

    void exec(EspTaskUtil& util) override;

private:
    // May be empty; exec then drops the result.
    Completion m_completion;
    ModuleEnvironment m_env;
};

} // namespace Common::Communication
