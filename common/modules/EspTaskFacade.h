#pragma once

#include "common/modules/EspModuleConfig.h"
#include "common/modules/EspTaskExecutor.h"
#include "common/modules/ModuleAddressInfo.h"
#include "common/modules/ModuleConfig.h"
#include "common/modules/ModuleEnvironment.h"
#include "common/modules/SetConfigResultFull.h"

#include <QObject>

#include <memory>

namespace Common::Communication {

// Reads or writes an ESP module's settings, one task at a time; keeps each
// task's result and announces its end with finished once the worker thread
// has ended.
class EspTaskFacade : public QObject
{
    Q_OBJECT

public:
    explicit EspTaskFacade(bool port65533, QObject* parent = nullptr,
                           const ModuleEnvironment& env = {});
    ~EspTaskFacade() override;

    void setRequester(EspUdp* requester);

    // Each is false, and starts nothing, while a task runs.
    bool readInfo(const ModuleAddressInfo& info);
    bool setConfig(const ModuleAddressInfo& info, const ModuleConfig& config);

    EspModuleConfig lastReadResult() const { return m_readResult; }
    SetConfigResultFull lastWriteResult() const { return m_writeResult; }
    bool isRunning() const { return m_executor.isRunning(); }

signals:
    void finished(bool success);

private slots:
    void onTaskFinished();

private:
    bool run(std::unique_ptr<ITask<EspTaskUtil>> task, const ModuleAddressInfo& info);

    EspTaskExecutor m_executor;
    bool m_port65533;
    bool m_success = false;
    EspModuleConfig m_readResult;
    SetConfigResultFull m_writeResult;
    ModuleEnvironment m_env;
};

} // namespace Common::Communication
