#pragma once

#include "common/modules/ModuleAddressInfo.h"
#include "common/modules/ModuleConfig.h"
#include "common/modules/ModuleEnvironment.h"
#include "common/modules/SetConfigResultFull.h"
#include "common/modules/SetSerialParamsParam.h"
#include "common/modules/SetSerialParamsResult.h"
#include "common/modules/TibboModuleConfig.h"
#include "common/modules/TibboTaskExecutor.h"

#include <QObject>

#include <memory>

namespace Common::Communication {

// One operation per Tibbo task, one task at a time; keeps each task's result
// and announces its end with finished once the worker thread has ended.
class TibboTaskFacade : public QObject
{
    Q_OBJECT

public:
    explicit TibboTaskFacade(QObject* parent = nullptr, const ModuleEnvironment& env = {});
    ~TibboTaskFacade() override;

    void setRequester(TibboUdp* requester);

    // Each is false, and starts nothing, while a task runs.
    bool readInfo(const ModuleAddressInfo& info);
    bool changeBaudVolatile(const ModuleAddressInfo& info, int baudRate);
    bool setConfig(const ModuleAddressInfo& info, const ModuleConfig& config);
    bool setSerialParams(const ModuleAddressInfo& info, const SetSerialParamsParam& param);
    bool setOnTheFlyCommandsEnabled(const ModuleAddressInfo& info, bool enabled);

    TibboModuleConfig moduleConfig() const { return m_moduleConfig; }
    SetConfigResultFull setConfigResult() const { return m_configResult; }
    SetSerialParamsResult serialParamsResult() const { return m_serialResult; }
    bool isRunning() const { return m_executor.isRunning(); }

signals:
    void finished(bool success);

private slots:
    void onTaskFinished();

private:
    bool run(std::unique_ptr<ITask<TibboTaskUtil>> task, const ModuleAddressInfo& info);

    TibboTaskExecutor m_executor;
    bool m_success = false;
    TibboModuleConfig m_moduleConfig;
    SetConfigResultFull m_configResult;
    SetSerialParamsResult m_serialResult;
    ModuleEnvironment m_env;
};

} // namespace Common::Communication
