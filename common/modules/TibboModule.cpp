/*
 * Runs one action at a time on a Tibbo module and reports its end with finishedAction.
 * startAction() hands the request to the task facade, with the addresses taken from the interface
 * record; the facade's finished signal leads to onTaskFinished(), which copies what the module
 * reported into that record and then emits. Later actions therefore use the addresses that earlier
 * ones learnt.
 */
#include "common/modules/TibboModule.h"

#include "common/modules/SetSerialParamsParam.h"
#include "common/modules/TibboUdp.h"

namespace Common::Communication {

// The requester is a QObject child and the facade a member. Members are destroyed before children,
// so the facade goes before the requester it works with.
TibboModule::TibboModule(const QHostAddress& moduleIp, const QHostAddress& localIp,
                         const QHostAddress& localNetmask, quint64 mac, bool addressObtained,
                         ILogger& logger, QObject* parent, const ModuleEnvironment& env)
    : AbstractInterfaceModule(parent)
    , m_facade(nullptr, env)
    , m_requester(new TibboUdp(localIp, logger, this,
                               env.socketPort(ModuleEnvironment::kTibboPort)))
    , m_iface(foundModuleRecord(localIp, localNetmask, ModuleEnvironment::kTibboPort, mac,
                                addressObtained))
{
    // The record is built from the PC side and the MAC; the module's own address is added
    // separately.
    m_iface.setDeviceIp(moduleIp);

    m_requester->setBroadcastAddress(env.broadcast);
    m_requester->setDefaultTimeout(env.timings.replyTimeoutMs);
    m_facade.setRequester(m_requester);
    connect(&m_facade, &TibboTaskFacade::finished, this, &TibboModule::onTaskFinished);
}

bool TibboModule::isActionSupported(int action) const
{
    // Relies on the action codes between these two being consecutive; a new action also needs a
    // case in runAction(), whose default refuses it.
    return action >= ReadInfo && action <= SwitchOnTheFly;
}

bool TibboModule::startAction(int action, const QVariant& param)
{
    // Zero means idle, so a second action is refused while one runs. The code is stored only after
    // a successful start: a refused one leaves the module idle and emits no finishedAction. This
    // needs the facade to signal the end after runAction() has returned.
    if (!isActionSupported(action) || m_runningAction != 0 || !runAction(action, param))
        return false;
    m_runningAction = action;
    return true;
}

bool TibboModule::runAction(int action, const QVariant& param)
{
    // The address an earlier read learnt is the one used.
    const ModuleAddressInfo info{m_iface.deviceIp(), m_iface.hostIp(), m_iface.hostNetmask(),
                                 m_iface.intMac()};
    switch (action) {
    case ReadInfo: return m_facade.readInfo(info);
    case SetConfiguration: return m_facade.setConfig(info, actionParam<ModuleConfig>(param));
    case ChangeBaudVolatile: return m_facade.changeBaudVolatile(info, param.toInt());
    case SetSerialParams:
        return m_facade.setSerialParams(info, actionParam<SetSerialParamsParam>(param));
    case SwitchOnTheFly: return m_facade.setOnTheFlyCommandsEnabled(info, actionParam<bool>(param));
    default: return false;
    }
}

void TibboModule::onTaskFinished(bool success)
{
    const int action = m_runningAction;
    // Cleared before the emit below, so a slot on finishedAction can start the next action
    // directly.
    m_runningAction = 0;
    QVariant result;
    switch (action) {
    case ReadInfo:
        // A failed read knows nothing of the module; the record stays as it was.
        if (success) {
            const TibboModuleConfig read = m_facade.moduleConfig();
            applyModuleConfig(m_iface, read.config);
            m_iface.setTibboSpecificInfo(read.tibboSpecific);
            m_iface.setValid();
        }
        break;
    case SetConfiguration: {
        // Fetched whatever the success flag says, so the receiver can tell a failed write from a
        // failed read-back or a mismatch.
        const SetConfigResultFull written = m_facade.setConfigResult();
        // Holds for a mismatch too: the record then takes what the module reported, not what was
        // asked for. Without a read-back the configuration is only a default and must not reach
        // the record.
        if (written.settingsWritten())
            applyModuleConfig(m_iface, written.config);
        result = QVariant::fromValue(written);
        break;
    }
    case SetSerialParams: result = QVariant::fromValue(m_facade.serialParamsResult()); break;
    // The volatile baud change and the on-the-fly switch have no data to return; like ReadInfo,
    // they finish with an invalid QVariant and the success flag alone.
    default: break;
    }
    emit finishedAction(success, result);
}

} // namespace Common::Communication

#include "moc_TibboModule.cpp"
