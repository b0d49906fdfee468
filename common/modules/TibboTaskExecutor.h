#pragma once

#include "common/modules/ModuleAddressInfo.h"
#include "common/modules/ModuleTaskExecutor.h"
#include "common/modules/TibboTaskUtil.h"

namespace Common::Communication {

// Runs one Tibbo task on a worker thread.
class TibboTaskExecutor : public ModuleTaskExecutor<TibboTaskUtil, TibboUdp>
{
    Q_OBJECT

public:
    using ModuleTaskExecutor::ModuleTaskExecutor;

    bool runTask(std::unique_ptr<ITask<TibboTaskUtil>> task, const ModuleAddressInfo& info)
    {
        return run(std::move(task), info);
    }
};

} // namespace Common::Communication
