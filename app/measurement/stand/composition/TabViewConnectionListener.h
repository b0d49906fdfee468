#pragma once

#include "common/communication/records/IConnectionListner.h"

class DraftWidget;

namespace Ryn::Stand {

class AggregatedProfileWidget;
class AppController;
class AppSwitcher;
class ConnectionHandledFlag;
class ProfileSavedSettings;

// A stand has connected: fresh profile editors and travel for it, and the
// program, profile and interval last started on it (or the choice loaded
// last, for a stand never started here).
class TabViewConnectionListener : public Common::Communication::IConnectionListner
{
public:
    TabViewConnectionListener(AppController& program, ProfileSavedSettings& savedChoice,
                              AppSwitcher& switcher, ConnectionHandledFlag& connectionHandled,
                              AggregatedProfileWidget& profilePanel, DraftWidget& manualPanel);

    void onConnected(const Common::Communication::DeviceConnectionInfo& info) override;

private:
    AppController& m_program;
    ProfileSavedSettings& m_savedChoice;
    AppSwitcher& m_switcher;
    ConnectionHandledFlag& m_connectionHandled;
    AggregatedProfileWidget& m_profilePanel;
    DraftWidget& m_manualPanel;
};

} // namespace Ryn::Stand
