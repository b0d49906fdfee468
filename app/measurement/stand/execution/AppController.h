#pragma once

#include "app/measurement/stand/execution/IAppExecutionController.h"
#include "app/stand/programs/App.h"
#include "common/communication/device/IDisconnectionListener.h"
#include "common/communication/records/DeviceInfo.h"

#include <QObject>

#include <optional>
#include <utility>

namespace Common {
class IClearable;
class IClearQuestion;
} // namespace Common

namespace Ryn {
class IOSingleAppControls;
}

namespace Ryn::Stand {

class CurrentApp;
class HLStandController;
class IAppModelSettable;
class IProfileSavedSettings;

// Runs the programs stored on the stand: keeps the profile list, the chosen
// profile and the interval box in step with the connected stand, shows the
// chosen profile, and turns Start, Stop and Reset into stand requests. Every
// start is remembered per stand in the saved choice. A new run while the
// stand holds, or may hold, a paused one ends that run on the stand first.
class AppController : public QObject, public IAppExecutionController, public IDisconnectionListener
{
    Q_OBJECT
    Q_INTERFACES(IDisconnectionListener)
public:
    struct Deps
    {
        CurrentApp& currentApp;
        IAppModelSettable& profileView;
        HLStandController& stand;
        IProfileSavedSettings& savedChoice;
        // Asked before a new run replaces the results, which are cleared
        // only once the stand is about to start it.
        Common::IClearQuestion& clearQuestion;
        Common::IClearable& runCleaner;
    };

    // Takes the controls as a Qt child.
    AppController(const Deps& deps, IOSingleAppControls* controls, QObject* parent = nullptr);

    void connectControls() override;
    void disconnectControls() override;
    void onDisconnected() override;

    // Results were loaded from a file: the next start asks before clearing them.
    void markDataLoaded() { m_dataLoaded = true; }
    // A program was applied: its profiles are listed again.
    void onAppChanged(bool manual);

    IOSingleAppControls& controls() { return *m_controls; }

public slots:
    // The user picked a profile.
    void profileIndexChanged(int index);
    void requestStart() override;
    void requestStop() override;
    void requestReset() override;
    void requestEmergency() override {}
    // The saved choice's profile and interval become the current ones.
    void loadDefaultVals();
    void onReady();
    void onError();
    void onRunningStateChange(bool running);
    void onConnection(const Common::Communication::DeviceInfo& di);
    void onWidgetShow();
    void onWidgetHide();

private:
    void refresh();
    void selectProfile(int index, bool picked);
    // Shows the profile when the stand's cache holds it.
    bool showCached(App app, int index);
    // The profile is the user's to choose again, unless a run holds it.
    void freeProfileChoice();
    bool endsStreamFirst();
    // The stand may stream for no recording: the manual mode's stream, or
    // one it would not end.
    bool streamsOn() const;
    // The start the user agreed to: once the stand has ended a manual
    // stream or a paused run it may hold, what the page shows.
    void beginRun(bool newRun);
    // The start pressed on an empty list: the list is read (its ids, then
    // the profile it selects), then beginRun() goes on with that profile.
    void startOnceListed(bool newRun);
    // Clears the results for a new run, then starts what the page shows.
    void startShown(bool newRun);
    // A reset of the page's or of a start's is on its way.
    bool resetting() const;
    // Whether the page still shows this program and profile.
    bool shows(const std::pair<App, int>& choice) const;

    Deps m_deps;
    IOSingleAppControls* m_controls;
    bool m_shown = false;
    int m_rememberedProfile = 0;
    bool m_errorPending = false;
    bool m_dataLoaded = false;
    std::optional<Common::Communication::DeviceInfo> m_device;
    // A profile asked for that the stand's cache could not take (a reply it
    // cannot parse, or an index past its slots); not asked again by refreshes.
    std::optional<std::pair<App, int>> m_askedOnce;
    // The new run to start once the stand has ended its manual stream or
    // its paused run; its profile -1 when it was pressed on an empty list.
    std::optional<std::pair<App, int>> m_startAfterReset;
    // Set while that start waits instead for the profile or the list to be
    // read: whether it is a new run.
    std::optional<bool> m_startAfterRead;
    // The reset to make once the stand has ended its manual stream.
    std::optional<std::pair<App, int>> m_resetAfterStream;
};

} // namespace Ryn::Stand
