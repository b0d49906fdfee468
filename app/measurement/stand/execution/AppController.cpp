#include "app/measurement/stand/execution/AppController.h"

#include "app/communication/controllers/HLStandController.h"
#include "app/measurement/stand/IOSingleAppControls.h"
#include "app/measurement/stand/IProfileSavedSettings.h"
#include "app/measurement/stand/ProfileSavedSettings.h"
#include "app/stand/config/CurrentApp.h"
#include "app/stand/editors/IAppModelSettable.h"
#include "common/shell/close/IDataCleaner.h"

namespace Ryn::Stand {

AppController::AppController(const Deps& deps, IOSingleAppControls* controls, QObject* parent)
    : QObject(parent), m_deps(deps), m_controls(controls)
{
    m_controls->setParent(this);
    m_controls->clearProfiles();
    m_controls->setProfileEnabled(false);
    connect(&m_deps.stand, &HLStandController::ready, this, &AppController::onReady);
    connect(&m_deps.stand, &HLStandController::runningStateChanged, this,
            &AppController::onRunningStateChange);
    connect(&m_deps.stand, &HLStandController::error, this, &AppController::onError);
    connectControls();
}

void AppController::connectControls()
{
    connect(m_controls, &IOSingleAppControls::profileIndexChanged, this,
            &AppController::profileIndexChanged, Qt::UniqueConnection);
}

void AppController::disconnectControls()
{
    disconnect(m_controls, &IOSingleAppControls::profileIndexChanged, this,
               &AppController::profileIndexChanged);
}

void AppController::onDisconnected()
{
    m_controls->setProfileEnabled(true);
    m_controls->setIntervalEnabled(true);
    m_device.reset();
    m_askedOnce.reset();
}

void AppController::onAppChanged(bool)
{
    m_controls->clearProfiles();
    m_askedOnce.reset();
    refresh();
}

void AppController::profileIndexChanged(int index)
{
    selectProfile(index, true);
}

void AppController::requestStart()
{
    const int index = m_controls->profileIndex();
    if (index < 0)
        return;
    if (m_dataLoaded && !m_deps.cleaner.clear())
        return;
    m_dataLoaded = false;
    const App app = m_deps.currentApp.get();
    // Resuming the paused program keeps its results; another program or
    // profile ends that run and starts a new one, after the same question.
    const bool resumes = m_deps.stand.resumes(app, index);
    if (!resumes && !m_deps.cleaner.clear())
        return;
    if (!m_device)
        return;
    const int interval = m_controls->interval();
    m_deps.stand.start(app, index, quint32(interval));
    m_deps.savedChoice.save(ProfileSavedSettings::keyOf(*m_device), app, index, interval);
}

void AppController::requestStop()
{
    m_deps.stand.stop();
}

void AppController::requestReset()
{
    // Without a chosen profile there is nothing to make active.
    const int index = m_controls->profileIndex();
    if (index < 0)
        return;
    m_deps.stand.reset(m_deps.currentApp.get(), index);
}

void AppController::loadDefaultVals()
{
    m_rememberedProfile = m_deps.savedChoice.profile();
    m_controls->setInterval(m_deps.savedChoice.interval());
}

void AppController::onReady()
{
    refresh();
}

void AppController::onError()
{
    if (m_shown)
        m_errorPending = true;
    // A failed read is not a profile the cache refused: the choice may ask again.
    m_askedOnce.reset();
}

void AppController::onRunningStateChange(bool running)
{
    m_controls->setProfileEnabled(!running);
    m_controls->setIntervalEnabled(!running);
}

void AppController::onConnection(const Common::Communication::DeviceInfo& di)
{
    m_device = di;
    m_askedOnce.reset();
    m_controls->clearProfiles();
}

void AppController::onWidgetShow()
{
    m_shown = true;
    refresh();
}

void AppController::onWidgetHide()
{
    m_shown = false;
}

void AppController::refresh()
{
    if (!m_shown)
        return;
    if (m_errorPending) {
        // The failed load is not repeated.
        m_errorPending = false;
        m_controls->setProfileEnabled(true);
        return;
    }
    const App app = m_deps.currentApp.get();
    if (!isProfileApp(app))
        return;
    if (!m_deps.stand.hasProfileIds(app)) {
        m_deps.stand.loadAppInfo(app);
        return;
    }
    // Filling the list and restoring the choice are no pick of the user's.
    disconnectControls();
    m_controls->setProfiles(m_deps.stand.profileIds(app));
    const int index = m_rememberedProfile >= 0 && m_rememberedProfile < m_controls->profileCount()
        ? m_rememberedProfile
        : 0;
    m_controls->setProfileIndex(index);
    connectControls();
    selectProfile(index, false);
}

void AppController::selectProfile(int index, bool picked)
{
    m_controls->setProfileEnabled(false);
    if (index < 0)
        return;
    m_rememberedProfile = index;
    const App app = m_deps.currentApp.get();
    if (m_deps.stand.profileExists(app, index)) {
        m_deps.profileView.setAppModel(m_deps.stand.cachedProfile(app, index));
        m_controls->setProfileEnabled(true);
        return;
    }
    const std::pair<App, int> wanted{app, index};
    if (!picked && m_askedOnce == wanted) {
        m_controls->setProfileEnabled(true);
        return;
    }
    // Only a request the stand takes up counts as asked.
    const bool accepted = m_deps.stand.state() == HLStandController::Ready;
    m_deps.stand.loadProfile(app, index);
    if (accepted)
        m_askedOnce = wanted;
}

} // namespace Ryn::Stand

#include "moc_AppController.cpp"
