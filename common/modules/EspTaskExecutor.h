/*
 * Starts an ESP task by handing its ownership to the base executor's run, along with the module's
 * address and the port flag that EspTaskUtil keeps for selects.
 */
#pragma once

#include "common/modules/EspTaskUtil.h"
#include "common/modules/EspUdp.h"
#include "common/modules/ModuleAddressInfo.h"
#include "common/modules/ModuleTaskExecutor.h"

namespace Common::Communication {

// Runs one ESP task on a worker thread.
class EspTaskExecutor : public ModuleTaskExecutor<EspTaskUtil, EspUdp>
{
    Q_OBJECT

public:
    using ModuleTaskExecutor::ModuleTaskExecutor;

    bool runTask(std::unique_ptr<ITask<EspTaskUtil>> task, const ModuleAddressInfo& info,
                 bool port65533)
    {
        return run(std::move(task), info, port65533);
    }
};

} // namespace Common::Communication
