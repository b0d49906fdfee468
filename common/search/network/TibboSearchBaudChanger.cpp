/*
 * Wraps a TibboModule so that a caller can ask for one volatile baud rate change and receive a
 * plain success or failure.
 */
#include "common/search/network/TibboSearchBaudChanger.h"

#include "common/modules/TibboModule.h"

namespace Common::Communication {

TibboSearchBaudChanger::TibboSearchBaudChanger(const DevNetworkInterface& iface, ILogger& logger,
                                               QObject* parent, const ModuleEnvironment& env)
    : QObject(parent)
    , m_module(new TibboModule(iface.deviceIp(), iface.hostIp(), iface.hostNetmask(),
                               iface.intMac(), iface.addressObtained(), logger, this, env))
{
    // The action's value is dropped; only its success is passed on.
    connect(m_module, &AbstractInterfaceModule::finishedAction, this,
            [this](bool success, const QVariant&) { onActionFinished(success); });
}

bool TibboSearchBaudChanger::start(int rate)
{
    // Stored before the action starts, so rate() names the requested rate even if the module
    // refuses it.
    m_rate = rate;
    return m_module->startAction(AbstractInterfaceModule::ChangeBaudVolatile, QVariant(rate));
}

void TibboSearchBaudChanger::onActionFinished(bool result)
{
    emit finished(result);
}

} // namespace Common::Communication

#include "moc_TibboSearchBaudChanger.cpp"
