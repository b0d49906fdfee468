/*
 * Starts each operation as a task object whose completion stores the outcome in the facade's
 * members. When the executor signals the end of the task, finished goes out with the stored
 * success flag. That flag is shared by all the operations, while each detailed result keeps its
 * value until its own kind of task completes again. The completions write without a lock, so
 * callers should wait for finished before they read the getters.
 */
#include "common/modules/TibboTaskFacade.h"

#include "common/modules/TibboTaskChangeBaudVolatile.h"
#include "common/modules/TibboTaskChangeOnTheFlyCommands.h"
#include "common/modules/TibboTaskReadInfo.h"
#include "common/modules/TibboTaskSetConfiguration.h"
#include "common/modules/TibboTaskSetTemporarySerialParams.h"

namespace Common::Communication {

TibboTaskFacade::TibboTaskFacade(QObject* parent, const ModuleEnvironment& env)
    : QObject(parent)
    , m_env(env)
{
    connect(&m_executor, &TibboTaskExecutor::taskFinished, this, &TibboTaskFacade::onTaskFinished);
}

// Members are destroyed in reverse order of declaration, so without the explicit stop the result
// members would be gone before the executor that is declared ahead of them.
TibboTaskFacade::~TibboTaskFacade()
{
    // The running task's completion writes into the members below the executor.
    m_executor.stop();
}

void TibboTaskFacade::setRequester(TibboUdp* requester)
{
    m_executor.setRequester(requester);
}

bool TibboTaskFacade::readInfo(const ModuleAddressInfo& info)
{
    return run(std::make_unique<TibboTaskReadInfo>(
                   [this](bool success, const TibboModuleConfig& config) {
                       m_success = success;
                       m_moduleConfig = config;
                   },
                   m_env),
               info);
}

bool TibboTaskFacade::changeBaudVolatile(const ModuleAddressInfo& info, int baudRate)
{
    return run(std::make_unique<TibboTaskChangeBaudVolatile>(
                   baudRate, [this](bool success) { m_success = success; }, m_env),
               info);
}

bool TibboTaskFacade::setConfig(const ModuleAddressInfo& info, const ModuleConfig& config)
{
    // This completion gets no separate flag, so the success comes from the result itself.
    return run(std::make_unique<TibboTaskSetConfiguration>(
                   config,
                   [this](const SetConfigResultFull& result) {
                       m_configResult = result;
                       m_success = result.isSuccess();
                   },
                   m_env),
               info);
}

bool TibboTaskFacade::setSerialParams(const ModuleAddressInfo& info,
                                      const SetSerialParamsParam& param)
{
    return run(std::make_unique<TibboTaskSetTemporarySerialParams>(
                   param,
                   [this](bool success, const SetSerialParamsResult& result) {
                       m_success = success;
                       m_serialResult = result;
                   },
                   m_env),
               info);
}

bool TibboTaskFacade::setOnTheFlyCommandsEnabled(const ModuleAddressInfo& info, bool enabled)
{
    return run(std::make_unique<TibboTaskChangeOnTheFlyCommands>(
                   enabled, [this](bool success) { m_success = success; }, m_env),
               info);
}

bool TibboTaskFacade::run(std::unique_ptr<ITask<TibboTaskUtil>> task, const ModuleAddressInfo& info)
{
    // A refused task is destroyed here with its completion uncalled, so the flag and the results
    // of earlier tasks stay as they are.
    if (m_executor.isRunning())
        return false;
    return m_executor.runTask(std::move(task), info);
}

void TibboTaskFacade::onTaskFinished()
{
    emit finished(m_success);
}

} // namespace Common::Communication

#include "moc_TibboTaskFacade.cpp"
