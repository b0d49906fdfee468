/*
 * Runs a module settings change as a state machine driven by callbacks. start() drops an open
 * connection, changeSettings() writes the module, and onInterfaceSettingFinished() picks the
 * settings to connect with; tryConnect() then requests the connection and the connection slots
 * take the answer. Each slot checks m_state first and ignores a call that belongs to another
 * phase. finish() closes the run by turning a result code into the summary text and the finished()
 * signal.
 */
#include "common/communication/settingschange/NetworkSettingsChanger.h"

#include "common/communication/connection/IConnectionManager.h"
#include "common/communication/connection/INetworkInterfaceUpdatable.h"
#include "common/communication/records/INetworkSettingsChangeNotifiable.h"
#include "common/communication/settingschange/INetworkSettingsDialog.h"
#include "common/modules/InterfaceSetter.h"
#include "common/modules/UnreachableReasons.h"

namespace Common::Communication {

namespace {

constexpr int kFailedToConnect = 6;

} // namespace

NetworkSettingsChanger::NetworkSettingsChanger(INetworkSettingsChangeNotifiable& notifiable,
                                               IConnectionManager& connectionManager,
                                               ILogger& logger, QObject* parent,
                                               const ModuleEnvironment& env)
    : IONetworkSettingsChanger(parent),
      m_notifiable(notifiable),
      m_connectionManager(connectionManager),
      m_logger(logger),
      m_env(env)
{
}

void NetworkSettingsChanger::setInterfaceUpdatable(INetworkInterfaceUpdatable* updatable)
{
    m_updatable = updatable;
}

// Codes come in pairs, unreachable then connected: 0/1 after a good write, 2/3 with settings read
// back after a failed one, 4/5 with the old settings. Code 6 stands apart, for a disconnect or
// connect that failed.
QString NetworkSettingsChanger::summaryText(int code)
{
    switch (code) {
    case 0:
        return tr("Settings changed successfully. New settings make the device not reachable - no connection.");
    case 1:
        return tr("Settings changed successfully, and connected successfully.");
    case 2:
        return tr("Device settings are different from desired ones and make device unreachable.");
    case 3:
        return tr("Device settings are different from desired ones, connected successfully using them.");
    case 4:
        return tr("Failed to change settings, current settings make the device not reachable - no connection");
    case 5:
        return tr("Failed to change settings, connected successfully using old settings.");
    case 6:
        return tr("Failed to connect.");
    default:
        return QString();
    }
}

QString NetworkSettingsChanger::writeErrorText(int code)
{
    switch (code) {
    case 2:
        return tr("New settings do not match desired ones");
    case 3:
        return tr("Could not read info after setting change");
    case 4:
        return tr("Command failed");
    case 5:
        return tr("Command timed out");
    default:
        return QString();
    }
}

// The dialog is not owned and must outlive the run. When this returns false, finished(false) has
// already been emitted from within the call.
bool NetworkSettingsChanger::start(const DevNetworkInterface& oldIface,
                                   const DevNetworkInterface& newIface,
                                   Common::INetworkSettingsDialog* dialog, bool connected)
{
    // Read before the disconnect is requested, because tryConnect() hands it back to
    // requestConnect() later.
    m_connectionOption = m_connectionManager.connectedTargetId();
    m_notifiable.settingsChangeStarted();
    m_oldIface = oldIface;
    m_newIface = newIface;
    m_dialog = dialog;
    m_dialog->setSummary(tr("Work in progress, please wait..."));
    if (!connected) {
        changeSettings();
        return true;
    }
    m_dialog->addStep(tr("Disconnecting"));
    // Set before the request, so that onDisconnectionFinished() is accepted even if it is called
    // during requestDisconnect().
    m_state = Disconnecting;
    if (m_connectionManager.requestDisconnect())
        return true;
    // Nothing would ever end the change: the dialog must not stay open.
    m_dialog->finishStep(false, QString());
    finish(kFailedToConnect);
    return false;
}

void NetworkSettingsChanger::changeSettings()
{
    // Closes the "Disconnecting" step. When start() comes here directly there is no step yet, so
    // the dialog has to accept this call with an empty list.
    m_dialog->finishStep(true, QString());
    m_dialog->addStep(tr("Changing device's network settings"));
    m_state = Writing;
    m_setter = new InterfaceSetter(m_logger, nullptr, m_env);
    // Connected before setInterface() so that a result signalled during that call is not lost.
    connect(m_setter, &InterfaceSetter::settingFinished, this,
            &NetworkSettingsChanger::onInterfaceSettingFinished);
    m_setter->setInterface(m_oldIface, m_newIface);
}

void NetworkSettingsChanger::onInterfaceSettingFinished(int ret)
{
    // Clearing m_setter below makes a repeated result for the same write fall out here.
    if (m_state != Writing || !m_setter)
        return;
    InterfaceSetter* setter = m_setter;
    m_setter = nullptr;
    m_dialog->finishStep(ret == 0, writeErrorText(ret));
    // Deletion is only scheduled, as this slot may be running inside the setter's own signal; the
    // read-back can therefore still be fetched below.
    setter->deleteLater();
    // The old connection is what onNetworkInterfaceUpdated() receives in tryConnect() to name the
    // entry being changed.
    m_connectionInfo = connectionInfoFromInterface(m_oldIface);
    DevNetworkInterface candidate = setter->hasReadBack() ? setter->readBackInterface()
                                                          : DevNetworkInterface();
    // The Tibbo settings are always carried over from the old record, replacing whatever the
    // read-back holds.
    candidate.setTibboSpecificInfo(m_oldIface.tibboSpecificInfo());
    // For example, ret 0 uses codes 1 and 0; ret 5 without a read-back falls back to the old
    // settings with 5 and 4; ret 2 with a read-back uses the device's actual settings with 3 and
    // 2.
    if (ret == 0)
        tryConnect(candidate, tr("Trying to connect to the device with new settings"), 1, 0);
    else if (!setter->hasReadBack())
        tryConnect(m_oldIface, tr("Trying to connect to the device with old settings"), 5, 4);
    else
        tryConnect(candidate, tr("Trying to connect to the device with settings read from device"),
                   3, 2);
}

void NetworkSettingsChanger::tryConnect(const DevNetworkInterface& iface, const QString& step,
                                        int successCode, int failureCode)
{
    m_successCode = successCode;
    if (m_updatable)
        m_updatable->onNetworkInterfaceUpdated(m_connectionInfo, iface);
    // Must follow the notification above, which needs the previous connection; from here on
    // isRequested() matches answers against the new one.
    m_connectionInfo = connectionInfoFromInterface(iface);
    // Any reason for being unreachable ends the run without a connection attempt, so no step is
    // added.
    if (!unreachableReasons(iface.reachabilityInfo()).isEmpty()) {
        finish(failureCode);
        return;
    }
    m_dialog->addStep(step);
    m_state = Connecting;
    if (!m_connectionManager.requestConnect(m_connectionInfo, m_connectionOption)) {
        m_dialog->finishStep(false, QString());
        finish(kFailedToConnect);
    }
}

// A variant of another type counts as not requested rather than being compared as a default
// record.
bool NetworkSettingsChanger::isRequested(const QVariant& ci) const
{
    return ci.canConvert<ConnectionInfo>() && ci.value<ConnectionInfo>() == m_connectionInfo;
}

void NetworkSettingsChanger::onConnection(QVariant ci, QVariant)
{
    if (m_state != Connecting || !isRequested(ci))
        return;
    m_dialog->finishStep(true, QString());
    finish(m_successCode);
}

void NetworkSettingsChanger::onDisconnection(QVariant ci)
{
    // The device connected before is let go on the way: not this attempt.
    if (m_state != Connecting || !isRequested(ci))
        return;
    m_dialog->finishStep(false, QString());
    finish(kFailedToConnect);
}

void NetworkSettingsChanger::onConnectingFail()
{
    // This call names no connection, so the state is the only filter.
    if (m_state != Connecting)
        return;
    m_dialog->finishStep(false, QString());
    finish(kFailedToConnect);
}

void NetworkSettingsChanger::onDisconnectionFinished()
{
    if (m_state == Disconnecting)
        changeSettings();
}

void NetworkSettingsChanger::finish(int code)
{
    // Set first so that slots called from here on ignore late events; m_dialog is null after this
    // and must not be used by them.
    m_state = Finished;
    m_dialog->setSummary(summaryText(code));
    m_dialog->setFinished();
    m_dialog = nullptr;
    m_notifiable.settingsChangeFinished();
    // Codes 0 and 1 report success because the write worked, even when code 0 leaves the device
    // unreachable. The signal comes last, once the state is settled.
    emit finished(code <= 1);
}

} // namespace Common::Communication

#include "moc_NetworkSettingsChanger.cpp"
