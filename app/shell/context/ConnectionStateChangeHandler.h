#pragma once

#include "common/shell/notices/IConnectionStateChangeHandler.h"

#include <QList>

namespace Common::Communication {
class IConnectionListner;
}

namespace Ryn {

class ConnectedDeviceType;
class GuiTabsEnabler;
class HLForcemeterController;
class MainWindowBehaviourController;

// The application's answer to a connection event: the status bar, the
// connected device's type, the stand pages' listeners, the gauge's baud rate,
// the pages and the stand buttons.
class ConnectionStateChangeHandler : public Common::IConnectionStateChangeHandler
{
public:
    struct Deps
    {
        Common::IConnectionStateChangeHandler& statusBar;
        // Told of a stand connection, in order: the stand view, the configuration.
        QList<Common::Communication::IConnectionListner*> standListeners;
        ConnectedDeviceType& deviceType;
        HLForcemeterController& gauge;
        GuiTabsEnabler& tabs;
        MainWindowBehaviourController& mainWindow;
    };

    explicit ConnectionStateChangeHandler(const Deps& deps);

    void onConnectionStateChange(int state, const Common::Communication::DeviceConnectionInfo& info) override;

private:
    Deps m_deps;
};

} // namespace Ryn
