/*
 * Applies a changed interface record to the module and reports the end as a number. setInterface
 * builds a module object from the old record and starts its SetConfiguration action with the new
 * record's settings; onActionFinished then keeps the module's record and emits settingFinished. A
 * missing module or a refused start is reported from within setInterface itself, so receivers must
 * be connected before the call.
 */
#include "common/modules/InterfaceSetter.h"

#include "common/modules/AbstractInterfaceModule.h"
#include "common/modules/InterfaceModuleFactory.h"
#include "common/modules/ModuleMetaTypes.h"
#include "common/modules/SetConfigResultFull.h"

namespace Common::Communication {

namespace {

enum Ret : int { Success = 0, NoModule = 1, Mismatch = 2, ReadBackFailed = 3, WriteFailed = 4 };

// The record keeps one port: the one the module listens on in server mode
// and the one it connects to otherwise, so it goes out as both.
ModuleConfig configFrom(const DevNetworkInterface& iface)
{
    ModuleConfig config;
    config.dhcp = iface.dhcp();
    config.ip = iface.deviceIp();
    config.gateway = iface.gateway();
    config.netmask = iface.netmask();
    config.remoteIp = iface.remoteIp();
    config.port = quint16(iface.port());
    config.remotePort = quint16(iface.port());
    config.routingMode = iface.routingMode();
    config.protocol = iface.transportProtocol();
    config.baud = iface.baudRate();
    return config;
}

int retOf(SetConfigResult result)
{
    switch (result) {
    case SetConfigResult::Success: return Success;
    case SetConfigResult::WriteFailed: return WriteFailed;
    case SetConfigResult::ReadBackFailed: return ReadBackFailed;
    case SetConfigResult::Mismatch: return Mismatch;
    }
    return NoModule;
}

} // namespace

InterfaceSetter::InterfaceSetter(ILogger& logger, QObject* parent, const ModuleEnvironment& env)
    : QObject(parent)
    , m_logger(logger)
    , m_env(env)
{
    registerModuleMetaTypes();
}

void InterfaceSetter::setInterface(const DevNetworkInterface& oldIface,
                                   const DevNetworkInterface& newIface)
{
    m_old = oldIface;
    m_new = newIface;
    // The old record says where the module can be reached now; the new address doesn't apply until
    // the write.
    m_module = createInterfaceModule(m_old, m_logger, this, m_env);
    if (!m_module) {
        emit settingFinished(NoModule);
        return;
    }
    // Connected before the start so that the end can't be missed, and queued so that the slot runs
    // from the event loop, not inside the module's emit.
    connect(m_module, &AbstractInterfaceModule::finishedAction, this,
            &InterfaceSetter::onActionFinished, Qt::QueuedConnection);
    if (!m_module->startAction(AbstractInterfaceModule::SetConfiguration,
                               QVariant::fromValue(configFrom(m_new))))
        emit settingFinished(WriteFailed);
}

// The success flag is ignored; the reported number comes from the result alone.
void InterfaceSetter::onActionFinished(bool, QVariant result)
{
    SetConfigResultFull full;  // a write that failed, unless the result says otherwise
    if (result.userType() == qMetaTypeId<SetConfigResultFull>()
        || result.canConvert<SetConfigResultFull>())
        full = result.value<SetConfigResultFull>();
    // Both read-back members are set before the signal, so a slot can already use them.
    m_hasReadBack = full.settingsWritten();
    m_readBack = m_module->devNetworkInterface();
    emit settingFinished(retOf(full.result));
}

} // namespace Common::Communication

#include "moc_InterfaceSetter.cpp"
