#include "app/measurement/stand/execution/AppController.h"

#include "app/communication/controllers/HLStandController.h"
#include "app/measurement/stand/IOSingleAppControls.h"
#include "app/measurement/stand/IProfileSavedSettings.h"
#include "app/measurement/stand/ProfileSavedSettings.h"
#include "app/stand/config/CurrentApp.h"
#include "app/stand/editors/IAppModelSettable.h"
#include "common/data/plots/IClearable.h"
#include "common/shell/close/IClearQuestion.h"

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
    // The ready of a later connection is no end of the paused run, and a
    // force stop is no leave to start one.
    connect(&m_deps.stand, &HLStandController::disconnected, this, [this] {
        m_startAfterReset.reset();
        m_resetAfterStream.reset();
    });
    // A read the stop cut short was never refused: the ready() after it asks
    // again, so that the profile shown is the one the stand holds, whatever
    // failed and was told before the stop.
    connect(&m_deps.stand, &HLStandController::forceStopRequested, this, [this] {
        m_startAfterReset.reset();
        m_resetAfterStream.reset();
        m_askedOnce.reset();
        m_errorPending = false;
    });
    // Only a reset the stand confirmed ended the run a start would go on with.
    connect(&m_deps.stand, &HLStandController::operationEnded, this,
            [this](HLStandController::Operation op, HLStandController::Outcome outcome) {
                if (op == HLStandController::Operation::Reset
                    && outcome != HLStandController::Confirmed)
                    m_startAfterReset.reset();
            });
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
    m_startAfterReset.reset();
}

void AppController::onAppChanged(bool)
{
    m_controls->clearProfiles();
    m_askedOnce.reset();
    // A failure told before is the last program's (its start, its read):
    // the one chosen now reads its list and profile all the same.
    m_errorPending = false;
    refresh();
}

void AppController::profileIndexChanged(int index)
{
    selectProfile(index, true);
}

void AppController::requestStart()
{
    // A start waiting for the stand (the end of its stream or of its paused
    // run, or a read) is under way.
    if (m_startAfterReset)
        return;
    const int index = m_controls->profileIndex();
    // Without a stand, or with the page out of sight, there is no list to
    // read and nothing to start.
    if (index < 0 && (!m_device || !m_shown))
        return;
    const App app = m_deps.currentApp.get();
    // Resuming the paused program keeps its results. Anything else is a new
    // run, after one question: another program or profile, the paused one
    // once a loaded file has taken its results' place, or any start pressed
    // while a reset is on its way (which ends the paused run if carried out).
    const bool newRun = m_dataLoaded || resetting() || !m_deps.stand.resumes(app, index);
    if (newRun && !m_deps.clearQuestion.agreesToClear())
        return;
    m_dataLoaded = false;
    beginRun(newRun);
}

void AppController::beginRun(bool newRun)
{
    const App app = m_deps.currentApp.get();
    const int index = m_controls->profileIndex();
    // The stand still streams for the manual mode (it refused the stream's
    // end when the panel was left, or at the connection): a run would go
    // over that stream and take its lines for the run's. It is asked to end
    // it first; a refusal is told and starts nothing.
    if (m_device && streamsOn()) {
        m_startAfterReset = std::make_pair(app, index);
        m_startAfterRead.reset();
        m_deps.stand.stopManual();
        return;
    }
    // A reset on its way: the start waits for its end, and the page keeps
    // its results until then, so that a reset the stand does not carry out
    // leaves the paused run and its rows as they were (and the start is
    // dropped, the failure told).
    if (m_device && resetting()) {
        m_startAfterReset = std::make_pair(app, index);
        m_startAfterRead.reset();
        return;
    }
    // The list was never read (the page was shown while the stand was busy,
    // or its read failed): the start reads it first and runs the profile it
    // selects, so that a press on an empty list is not lost. A read of the
    // page's own under way is waited for; during a force stop the start is
    // refused, as with a chosen profile.
    if (index < 0) {
        const HLStandController::State state = m_deps.stand.state();
        if (state == HLStandController::Ready) {
            startOnceListed(newRun);
        } else if (state == HLStandController::LoadingAppInfo
                   || state == HLStandController::LoadingProfile) {
            m_startAfterReset = std::make_pair(app, index);
            m_startAfterRead = newRun;
        }
        return;
    }
    // A start would have the stand go on with a paused run it holds whatever
    // the page shows: the stand ends that run first (the reset), and the page
    // keeps its results until then, so a refused reset leaves both as they were.
    if (newRun && m_device && m_deps.stand.mayHoldPausedRun()
        && m_deps.stand.state() == HLStandController::Ready) {
        m_startAfterReset = std::make_pair(app, index);
        m_startAfterRead.reset();
        m_deps.stand.reset(app, index);
        return;
    }
    // The page's read of this profile may have been asked while the stand
    // was busy and so never sent: a run never uses a profile this program
    // has not read since the link was made. It is read first (once; one the
    // cache cannot take is the stand's to run all the same).
    const std::pair<App, int> choice{app, index};
    if (m_deps.stand.state() == HLStandController::Ready
        && !m_deps.stand.profileExists(app, index) && m_askedOnce != choice) {
        m_startAfterReset = choice;
        m_startAfterRead = newRun;
        m_askedOnce = choice;
        m_deps.stand.loadProfile(app, index);
        return;
    }
    startShown(newRun);
}

void AppController::startShown(bool newRun)
{
    const App app = m_deps.currentApp.get();
    const int index = m_controls->profileIndex();
    // A stand busy otherwise takes no start now, and the rows stay: a read
    // of the page's own is waited for, a force stop refuses the start.
    const HLStandController::State state = m_deps.stand.state();
    if (m_device && state != HLStandController::Ready) {
        if (state == HLStandController::LoadingAppInfo
            || state == HLStandController::LoadingProfile) {
            m_startAfterReset = std::make_pair(app, index);
            m_startAfterRead = newRun;
        }
        return;
    }
    if (newRun)
        m_deps.runCleaner.clear();
    if (!m_device)
        return;
    const int interval = m_controls->interval();
    m_deps.stand.start(app, index, quint32(interval));
    m_deps.savedChoice.save(ProfileSavedSettings::keyOf(*m_device), app, index, interval);
}

void AppController::startOnceListed(bool newRun)
{
    // The user's start asks again for what a failure left unread.
    m_errorPending = false;
    refresh();
    if (m_deps.stand.state() != HLStandController::Ready) {
        m_startAfterReset = std::make_pair(m_deps.currentApp.get(), -1);
        m_startAfterRead = newRun;
        return;
    }
    if (m_controls->profileIndex() >= 0)
        beginRun(newRun);
}

bool AppController::resetting() const
{
    return m_deps.stand.state() == HLStandController::ProfileMode
        && m_deps.stand.runState() == HLStandController::Resetting;
}

bool AppController::shows(const std::pair<App, int>& choice) const
{
    // A start pressed on an empty list takes whatever profile the list selects.
    return choice.first == m_deps.currentApp.get()
        && (choice.second < 0 || choice.second == m_controls->profileIndex());
}

void AppController::requestStop()
{
    // Stop before the paused run has ended: the new one is not started.
    m_startAfterReset.reset();
    m_resetAfterStream.reset();
    m_deps.stand.stop();
}

void AppController::requestReset()
{
    const int index = m_controls->profileIndex();
    // The stand still streams for the manual mode (it refused the stream's
    // end when the panel was left, or at the connection): it is asked to
    // end it first, as for a start, and the reset follows; a refusal is
    // told and resets nothing.
    if (m_device && streamsOn()) {
        m_resetAfterStream = std::make_pair(m_deps.currentApp.get(), index);
        m_deps.stand.stopManual();
        return;
    }
    // Without a chosen profile there is nothing to make active. The list
    // was never read (the page was shown while the stand was busy, or its
    // read failed): the press reads it, so that Reset has a profile next.
    if (index < 0) {
        if (m_deps.stand.state() == HLStandController::Ready) {
            m_errorPending = false;
            refresh();
        }
        return;
    }
    m_deps.stand.reset(m_deps.currentApp.get(), index);
}

void AppController::loadDefaultVals()
{
    m_rememberedProfile = m_deps.savedChoice.profile();
    m_controls->setInterval(m_deps.savedChoice.interval());
}

void AppController::onReady()
{
    if (const auto reset = std::exchange(m_resetAfterStream, std::nullopt)) {
        if (m_deps.stand.state() == HLStandController::Ready && shows(*reset)) {
            // Pressed on an empty list: the list is read, and Reset then
            // has a profile.
            if (reset->second < 0) {
                m_errorPending = false;
                refresh();
            } else {
                m_deps.stand.reset(reset->first, reset->second);
            }
            return;
        }
    }
    if (m_startAfterReset) {
        const std::pair<App, int> choice = *m_startAfterReset;
        m_startAfterReset.reset();
        const std::optional<bool> afterRead = std::exchange(m_startAfterRead, std::nullopt);
        // Not when the stand refused to end its run (it stays paused), nor
        // when the page has since been given another choice.
        if (m_deps.stand.state() == HLStandController::Ready
            && m_deps.stand.runState() == HLStandController::Idle && shows(choice)) {
            if (choice.second < 0) {
                startOnceListed(afterRead.value_or(true));
                return;
            }
            // The profile read for the start is the one the page shows.
            if (afterRead)
                showCached(choice.first, choice.second);
            beginRun(afterRead.value_or(true));
            return;
        }
    }
    refresh();
}

void AppController::onError()
{
    if (m_shown)
        m_errorPending = true;
    // What the start waited for failed (the stand would not end its stream
    // or its run): the user starts again once told.
    m_startAfterReset.reset();
    m_resetAfterStream.reset();
    // A failed read is not a profile the cache refused: the choice may ask again.
    m_askedOnce.reset();
    // The stand streams on (it would not end its stream): no ready()
    // follows, so the page shows now what it holds and frees its profile
    // choice, and the next start asks for the stream's end again.
    if (m_shown && streamsOn())
        refresh();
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
    // After an error nothing the page asked for is asked again (a failed
    // load would fail again), yet the error may have been another
    // operation's: the page shows what the stand's profiles hold now.
    const bool failed = std::exchange(m_errorPending, false);
    const App app = m_deps.currentApp.get();
    if (!isProfileApp(app) || (failed && !m_deps.stand.hasProfileIds(app))) {
        if (failed)
            freeProfileChoice();
        return;
    }
    if (!m_deps.stand.hasProfileIds(app)) {
        if (!endsStreamFirst())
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
    if (!failed) {
        selectProfile(index, false);
        return;
    }
    m_rememberedProfile = index;
    showCached(app, index);
    freeProfileChoice();
}

bool AppController::showCached(App app, int index)
{
    if (!m_deps.stand.profileExists(app, index))
        return false;
    m_deps.profileView.setAppModel(m_deps.stand.cachedProfile(app, index));
    return true;
}

void AppController::freeProfileChoice()
{
    // The page shown again during a run (another page was looked at) shows
    // the run's profile, and the choice stays locked until the run ends.
    m_controls->setProfileEnabled(m_deps.stand.state() != HLStandController::ProfileMode);
}

void AppController::selectProfile(int index, bool picked)
{
    m_controls->setProfileEnabled(false);
    if (index < 0)
        return;
    m_rememberedProfile = index;
    const App app = m_deps.currentApp.get();
    if (showCached(app, index)) {
        freeProfileChoice();
        return;
    }
    const std::pair<App, int> wanted{app, index};
    if (!picked && m_askedOnce == wanted) {
        freeProfileChoice();
        return;
    }
    if (endsStreamFirst())
        return;
    // Only a request the stand takes up counts as asked.
    const bool accepted = m_deps.stand.state() == HLStandController::Ready;
    m_deps.stand.loadProfile(app, index);
    if (accepted)
        m_askedOnce = wanted;
}

bool AppController::streamsOn() const
{
    return m_deps.stand.state() == HLStandController::ManualMode || m_deps.stand.streamLeftOn();
}

bool AppController::endsStreamFirst()
{
    // The stand still streams for the manual mode (it refused the stream's
    // end when the panel was left): no read goes over that stream. It is
    // asked to end it first, and the ready() after it reads; a refusal is
    // told, and the page frees its profile choice.
    if (!m_device || m_deps.stand.state() != HLStandController::ManualMode
        || m_deps.stand.transmissionState() != HLStandController::Listening)
        return false;
    m_deps.stand.stopManual();
    return true;
}

} // namespace Ryn::Stand

#include "moc_AppController.cpp"
