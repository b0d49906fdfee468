#pragma once

#include "common/communication/records/ConnectionInfo.h"
#include "common/communication/records/DevNetworkInterface.h"
#include "common/communication/settingschange/IONetworkSettingsChanger.h"
#include "common/modules/ModuleEnvironment.h"

#include <QPointer>
#include <QVariant>

namespace Common::Communication {

class IConnectionManager;
class ILogger;
class INetworkInterfaceUpdatable;
class INetworkSettingsChangeNotifiable;
class InterfaceSetter;

// Changes a network module's settings: lets go of the device, writes the
// module, tells the found-device list and connects again with the settings
// that can be reached, reporting each step to a progress dialog.
class NetworkSettingsChanger : public IONetworkSettingsChanger
{
    Q_OBJECT
public:
    enum State : int {
        Idle = 0,
        Disconnecting = 1,
        Writing = 2,
        Connecting = 4,
        Finished = 5,
    };

    NetworkSettingsChanger(INetworkSettingsChangeNotifiable& notifiable,
                           IConnectionManager& connectionManager, ILogger& logger,
                           QObject* parent = nullptr, const ModuleEnvironment& env = {});

    void setInterfaceUpdatable(INetworkInterfaceUpdatable* updatable);
    bool start(const DevNetworkInterface& oldIface, const DevNetworkInterface& newIface,
               Common::INetworkSettingsDialog* dialog, bool connected) override;

    int state() const { return m_state; }
    // Texts of a result code and of a write error code; empty for others.
    static QString summaryText(int code);
    static QString writeErrorText(int code);

public slots:
    void onConnection(QVariant ci, QVariant di);
    void onDisconnection(QVariant ci);
    void onConnectingFail();
    void onDisconnectionFinished();
    void onInterfaceSettingFinished(int ret);

private:
    void changeSettings();
    void tryConnect(const DevNetworkInterface& iface, const QString& step, int successCode,
                    int failureCode);
    void finish(int code);
    bool isRequested(const QVariant& ci) const;

    INetworkSettingsChangeNotifiable& m_notifiable;
    IConnectionManager& m_connectionManager;
    ILogger& m_logger;
    QPointer<InterfaceSetter> m_setter;
    INetworkInterfaceUpdatable* m_updatable = nullptr;
    DevNetworkInterface m_newIface;
    DevNetworkInterface m_oldIface;
    ConnectionInfo m_connectionInfo;
    Common::INetworkSettingsDialog* m_dialog = nullptr;
    int m_connectionOption = 0;
    int m_state = Idle;
    int m_successCode = 6;
    ModuleEnvironment m_env;
};

} // namespace Common::Communication
