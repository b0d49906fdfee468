/*
 * Wraps each read or write in a task, hands it to the executor and passes its result on. The
 * task's completion stores the outcome and the settings in members, then the executor's
 * taskFinished makes onTaskFinished emit finished with that stored outcome. The results are
 * therefore to be fetched after finished, not while isRunning is true.
 */
#include "common/modules/EspTaskFacade.h"

#include "common/modules/EspTaskReadInfo.h"
#include "common/modules/EspTaskSetConfiguration.h"

namespace Common::Communication {

EspTaskFacade::EspTaskFacade(bool port65533, QObject* parent, const ModuleEnvironment& env)
    : QObject(parent)
    , m_port65533(port65533)
    , m_env(env)
{
    connect(&m_executor, &EspTaskExecutor::taskFinished, this, &EspTaskFacade::onTaskFinished);
}

EspTaskFacade::~EspTaskFacade()
{
    // The running task's completion writes into the members below the executor.
    m_executor.stop();
}

void EspTaskFacade::setRequester(EspUdp* requester)
{
    m_executor.setRequester(requester);
}

bool EspTaskFacade::readInfo(const ModuleAddressInfo& info)
{
    return run(std::make_unique<EspTaskReadInfo>(
                   [this](bool ok, const EspModuleConfig& config) {
                       m_success = ok;
                       m_readResult = config;
                   },
                   m_env),
               info);
}

bool EspTaskFacade::setConfig(const ModuleAddressInfo& info, const ModuleConfig& config)
{
    return run(std::make_unique<EspTaskSetConfiguration>(
                   config,
                   [this](const SetConfigResultFull& result) {
                       m_success = result.isSuccess();
                       m_writeResult = result;
                   },
                   m_env),
               info);
}

bool EspTaskFacade::run(std::unique_ptr<ITask<EspTaskUtil>> task, const ModuleAddressInfo& info)
{
    // A refused task is destroyed on return with its completion uncalled, so the stored results
    // stay as they were.
    if (m_executor.isRunning())
        return false;
    return m_executor.runTask(std::move(task), info, m_port65533);
}

void EspTaskFacade::onTaskFinished()
{
    emit finished(m_success);
}

} // namespace Common::Communication

#include "moc_EspTaskFacade.cpp"
