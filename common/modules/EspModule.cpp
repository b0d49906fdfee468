/*
 * Turns numbered actions into tasks of the facade, one at a time, and each task's end into one
 * finishedAction. startAction notes the running action, and onTaskFinished uses that number to
 * decide which result to fetch and how to update the record. The facade talks to the module
 * through the UDP requester created here.
 */
#include "common/modules/EspModule.h"

#include "common/modules/EspUdp.h"

namespace Common::Communication {

namespace {

quint16 managementPort(bool port65533)
{
    return port65533 ? ModuleEnvironment::kEspUpperCasePort : ModuleEnvironment::kEspPort;
}

} // namespace

// The record keeps the management port itself, while the requester sends to the port that
// env.socketPort gives for it.
EspModule::EspModule(const QHostAddress& moduleIp, const QHostAddress& localIp,
                     const QHostAddress& localNetmask, quint64 mac, bool addressObtained,
                     bool port65533, ILogger& logger, QObject* parent,
                     const ModuleEnvironment& env)
    : AbstractInterfaceModule(parent)
    , m_moduleIp(moduleIp)
    , m_localIp(localIp)
    , m_mac(mac)
    , m_localNetmask(localNetmask)
    , m_facade(port65533, nullptr, env)
    , m_requester(new EspUdp(localIp, logger, env.socketPort(managementPort(port65533)), this))
    , m_iface(foundModuleRecord(localIp, localNetmask, managementPort(port65533), mac,
                                addressObtained))
{
    m_requester->setBroadcastAddress(env.broadcast);
    m_requester->setDefaultTimeout(env.timings.replyTimeoutMs);
    // Must come before the first action, as the facade is built without its requester.
    m_facade.setRequester(m_requester);
    connect(&m_facade, &EspTaskFacade::finished, this, &EspModule::onTaskFinished);
}

bool EspModule::isActionSupported(int action) const
{
    return action == ReadInfo || action == SetConfiguration;
}

bool EspModule::startAction(int action, const QVariant& param)
{
    // 0 means idle, as action numbers start at 1. runAction comes last, so a refused action starts
    // nothing.
    if (!isActionSupported(action) || m_runningAction != 0 || !runAction(action, param))
        return false;
    // Relies on finished arriving after runAction has returned; otherwise onTaskFinished would
    // read 0.
    m_runningAction = action;
    return true;
}

bool EspModule::runAction(int action, const QVariant& param)
{
    const ModuleAddressInfo info{m_moduleIp, m_localIp, m_localNetmask, m_mac};
    switch (action) {
    case ReadInfo: return m_facade.readInfo(info);
    case SetConfiguration: return m_facade.setConfig(info, actionParam<ModuleConfig>(param));
    default: return false;
    }
}

void EspModule::onTaskFinished(bool success)
{
    const int action = m_runningAction;
    // Cleared before the signal, so a slot can start the next action at once.
    m_runningAction = 0;
    QVariant result;
    if (action == ReadInfo && success) {
        // A failed read knows nothing of the module; the record stays as it was.
        const EspModuleConfig read = m_facade.lastReadResult();
        applyModuleConfig(m_iface, read.config);
        m_iface.setAddressObtainedOverride(read.addressObtained);
        m_iface.setValid();
    } else if (action == SetConfiguration) {
        // Fetched after a failure too: settings that were written still reach the record, and the
        // caller gets the details.
        const SetConfigResultFull written = m_facade.lastWriteResult();
        if (written.settingsWritten())
            applyModuleConfig(m_iface, written.config);
        result = QVariant::fromValue(written);
    }
    // After ReadInfo the result is empty; what was read is in the record.
    emit finishedAction(success, result);
}

} // namespace Common::Communication

#include "moc_EspModule.cpp"
