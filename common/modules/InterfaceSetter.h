#pragma once

#include "common/communication/records/DevNetworkInterface.h"
#include "common/modules/ModuleEnvironment.h"

#include <QObject>
#include <QVariant>

namespace Common::Communication {

class AbstractInterfaceModule;
class ILogger;

// Writes a new network configuration into one module and reports how it went
// with one settingFinished:
//   0 written, read back, equal       2 read back but different
//   1 no module object for the record 3 written, read-back failed
//   4 the write failed or the module refused to start it
class InterfaceSetter : public QObject
{
    Q_OBJECT

public:
    explicit InterfaceSetter(ILogger& logger, QObject* parent = nullptr,
                             const ModuleEnvironment& env = {});

    // Once per setter.
    void setInterface(const DevNetworkInterface& oldIface, const DevNetworkInterface& newIface);

    bool hasReadBack() const { return m_hasReadBack; }
    DevNetworkInterface readBackInterface() const { return m_readBack; }

signals:
    void settingFinished(int ret);
    // Part of the interface; not emitted by this setter.
    void stepStarted(QString name);
    void stepFinished(bool success);

private slots:
    void onActionFinished(bool success, QVariant result);

private:
    DevNetworkInterface m_old;
    DevNetworkInterface m_new;
    DevNetworkInterface m_readBack;
    bool m_hasReadBack = false;
    ILogger& m_logger;
    AbstractInterfaceModule* m_module = nullptr;
    ModuleEnvironment m_env;
};

} // namespace Common::Communication
