/*
 * Spreads one connection event over the shell in a fixed order: status bar first, main window
 * last, and the device-specific work in between. The connected device's type is a shared object
 * that is updated here before the tabs read it. States other than connected and disconnected reach
 * just the status bar and the main window.
 */
#include "app/shell/context/ConnectionStateChangeHandler.h"

#include "app/communication/controllers/HLForcemeterController.h"
#include "app/search/SearchDeviceType.h"
#include "app/shell/ConnectedDeviceType.h"
#include "app/shell/context/MainWindowBehaviourController.h"
#include "app/shell/handlers/GuiTabsEnabler.h"
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/communication/records/IConnectionListner.h"
#include "common/shell/notices/ConnectionState.h"

namespace Ryn {

ConnectionStateChangeHandler::ConnectionStateChangeHandler(const Deps& deps) : m_deps(deps) {}

void ConnectionStateChangeHandler::onConnectionStateChange(
    int state, const Common::Communication::DeviceConnectionInfo& info)
{
    m_deps.statusBar.onConnectionStateChange(state, info);
    if (state == Common::Connected) {
        // The two numberings differ: a stand has search id 0 but becomes
        // ConnectedDeviceType::Stand, which is 1, so the id must not be copied across.
        switch (Communication::fromSearchDeviceTypeId(info.deviceTypeId)) {
        case Communication::SearchStand:
            // The listeners run before the type is set, so during onConnected the shared object
            // still holds the earlier type.
            for (Common::Communication::IConnectionListner* listener : qAsConst(m_deps.standListeners))
                listener->onConnected(info);
            m_deps.deviceType.setType(ConnectedDeviceType::Stand);
            break;
        case Communication::SearchForceGauge:
            m_deps.gauge.setBaudRate(info.connection.serial().baudRate());
            m_deps.deviceType.setType(ConnectedDeviceType::ForceGauge);
            // The gauge's first state text came before it was known to be
            // the connected device, and was not shown.
            m_deps.gauge.requestStateText();
            break;
        default:
            m_deps.deviceType.setType(ConnectedDeviceType::None);
            break;
        }
        // Read back after the switch, so an unrecognised device reaches the tabs as None.
        m_deps.tabs.setConnectedDeviceType(m_deps.deviceType.type());
    } else if (state == Common::Disconnected) {
        m_deps.deviceType.setType(ConnectedDeviceType::None);
        m_deps.tabs.enableAll();
    }
    m_deps.mainWindow.onConnectionStateChange(state, info);
}

} // namespace Ryn
