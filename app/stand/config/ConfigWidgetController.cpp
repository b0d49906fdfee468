/*
 * Keeps one workspace editor and one device editor per program, puts the current pair into the
 * form and moves profiles between them and the stand. Requests to the stand are answered later by
 * its signals: `ready` leads back to refreshDeviceProfiles(), which looks at what is cached and
 * asks for the next missing piece. The remembered requests stop it from asking endlessly for
 * something that does not arrive. Edits in the workspace raise the unsaved flag, while loads made
 * by the controller itself can be kept from doing so with m_suppressChanges.
 */
#include "app/stand/config/ConfigWidgetController.h"

#include "app/communication/codec/IStandInfoGetter.h"
#include "app/communication/controllers/HLStandController.h"
#include "app/stand/config/CurrentApp.h"
#include "app/stand/config/IConfigWidget.h"
#include "app/stand/editors/ProfileWidget.h"
#include "common/shell/close/IWorkspace.h"
#include "common/shell/messages/IMessageBoxesUnsavedWorkspace.h"

#include <array>
#include <optional>

namespace Ryn::Stand {

namespace {

// Equal programs of the union's current kind.
bool sameProgram(const IAppModelUnion& a, const IAppModelUnion& b)
{
    if (a.currentApp() != b.currentApp())
        return false;
    switch (a.currentApp()) {
    case App::Peak:
        return a.peak() == b.peak();
    case App::Cycle:
        return a.cycle() == b.cycle();
    case App::Step:
        return a.step() == b.step();
    case App::Advanced:
        return a.advanced() == b.advanced();
    default:
        // No program is held here, so two such unions count as equal.
        return true;
    }
}

} // namespace

ConfigWidgetController::ConfigWidgetController(
    const IStandInfoGetter& standInfo, CurrentApp& currentApp,
    Common::IMessageBoxesUnsavedWorkspace& unsavedQuestion, Common::IWorkspace& workspace,
    HLStandController& stand, QObject* parent)
    : QObject(parent)
    , m_standInfo(standInfo)
    , m_currentApp(currentApp)
    , m_unsavedQuestion(unsavedQuestion)
    , m_workspace(workspace)
    , m_stand(stand)
{
    initWidgets();
    connect(&m_stand, &HLStandController::ready, this, &ConfigWidgetController::onControllerReady);
    connect(&m_stand, &HLStandController::error, this, &ConfigWidgetController::onControllerError);
    connect(&m_stand, &HLStandController::disconnected, this,
            &ConfigWidgetController::onControllerDisconnected);
}

ConfigWidgetController::~ConfigWidgetController()
{
    m_workspaceWidgets.deleteOrphans();
    m_deviceWidgets.deleteOrphans();
}

void ConfigWidgetController::retranslate()
{
    if (m_form)
        m_form->setAppTitle(appDisplayName(m_currentApp.get()) + QStringLiteral(" >"));
}

void ConfigWidgetController::setConfigWidget(IConfigWidget* widget)
{
    m_form = widget;
}

void ConfigWidgetController::initWidgets()
{
    const StandInfo limits = m_standInfo.standInfo();
    m_workspaceWidgets.create(limits, true);
    m_deviceWidgets.create(limits, false);
    forEachApp([this](App app) {
        // Only the workspace editors are watched; filling a device editor does not mark the
        // workspace as unsaved.
        connect(m_workspaceWidgets.widget(app), &ProfileWidget::changed, this,
                &ConfigWidgetController::onWorkspaceWidgetChanged);
    });
}

void ConfigWidgetController::installAppWidgets()
{
    const App app = m_currentApp.get();
    if (m_form) {
        m_form->setWorkspaceWidget(m_workspaceWidgets.widget(app));
        m_form->setDeviceWidget(m_deviceWidgets.widget(app));
    }
    m_workspaceWidgets.show(app);
    m_deviceWidgets.show(app);
}

// Replaces the editors with ones built for the stand's present limits and carries the workspace
// programs over. The arrays are indexed by the App value, so the programs must be numbered from 0
// up to kProgramCount - 1.
void ConfigWidgetController::rebuildWidgets()
{
    std::array<AppModelUnion, ProfileWidgetsAccumulated::kProgramCount> carried;
    std::array<bool, ProfileWidgetsAccumulated::kProgramCount> hadEditor{};
    std::optional<StandInfo> oldLimits;
    forEachApp([&](App app) {
        const auto i = static_cast<size_t>(app);
        if (ProfileWidget* editor = m_workspaceWidgets.widget(app)) {
            carried[i] = editor->appModel();
            hadEditor[i] = true;
            oldLimits = editor->limits();
        }
    });
    // The old editors leave the form before their replacements are created.
    if (m_form) {
        m_form->setWorkspaceWidget(nullptr);
        m_form->setDeviceWidget(nullptr);
    }
    initWidgets();
    bool changedByLimits = false;
    m_suppressChanges = true;
    forEachApp([&](App app) {
        const auto i = static_cast<size_t>(app);
        if (!hadEditor[i])
            return;
        ProfileWidget* editor = m_workspaceWidgets.widget(app);
        // Another stand's limits: a value beyond them is brought within.
        AppModelUnion fitted = carried[i];
        if (oldLimits && *oldLimits != editor->limits())
            fitted.clampToStand(editor->limits());
        editor->setAppModel(fitted);
        // Compared with what the editor gives back, so a value altered by the editor itself counts
        // as well as one altered by clamping.
        if (!sameProgram(editor->appModel(), carried[i]))
            changedByLimits = true;
    });
    m_suppressChanges = false;
    // The editors' own signals were suppressed above, so the flag is raised here. If nothing was
    // altered it keeps its former value, set or not.
    if (changedByLimits)
        m_workspace.setValue(true);
    installAppWidgets();
}

void ConfigWidgetController::updateApp(App)
{
    // The form's setters only insert a new editor and do not take out the previous one; without
    // the null calls both programs' editors would stay in the layout.
    if (m_form) {
        m_form->setWorkspaceWidget(nullptr);
        m_form->setDeviceWidget(nullptr);
    }
    installAppWidgets();
    refreshDeviceProfiles();
    retranslate();
}

void ConfigWidgetController::setAppModel(const IAppModelUnion& model)
{
    // The model goes to the editor of its own program, which need not be the one on screen.
    // Changes are not suppressed here, so a `changed` from the editor marks the workspace as
    // unsaved.
    if (ProfileWidget* editor = m_workspaceWidgets.widget(model.currentApp()))
        editor->setAppModel(model);
}

AppModelUnion ConfigWidgetController::workspaceModel() const
{
    if (ProfileWidget* editor = m_workspaceWidgets.widget(m_currentApp.get()))
        return editor->appModel();
    return AppModelUnion();
}

// Goes one step further on each call. With nothing cached for Peak, the first call asks for the
// profile list; the next `ready` fills the box and asks for the selected profile; the one after
// that finds it cached, shows it and enables the box.
void ConfigWidgetController::refreshDeviceProfiles()
{
    if (!m_form)
        return;
    // Stays disabled while the form is hidden; the form's showEvent() calls here again.
    m_form->setProfileBoxEnabled(false);
    if (!m_form->isVisible())
        return;
    // After an error one pass only gives the box back, without a new request, so a failing stand
    // is not asked again at once. The flag is used up, and the next call proceeds as usual.
    if (m_controllerError) {
        m_form->setProfileBoxEnabled(true);
        m_controllerError = false;
        return;
    }
    const App app = m_currentApp.get();
    if (!m_stand.hasProfileIds(app)) {
        // The list was already asked for and is still missing: give up and free the box instead of
        // asking on every `ready`. Forgetting the request lets a later call try again.
        if (m_requestedInfo == app) {
            m_requestedInfo = App::Unknown;
            m_form->setProfileBoxEnabled(true);
            return;
        }
        // Outside Ready the call is ignored and the next `ready` comes back here.
        if (m_stand.state() == HLStandController::Ready)
            m_requestedInfo = app;
        m_stand.loadAppInfo(app);
        return;
    }
    m_requestedInfo = App::Unknown;
    m_form->setProfileNames(m_stand.profileIds(app));
    const int n = m_form->selectedProfile();
    if (n < 0)
        return;
    if (m_stand.profileExists(app, n)) {
        m_requestedProfile = -1;
        if (ProfileWidget* editor = m_deviceWidgets.widget(app))
            editor->setAppModel(m_stand.cachedProfile(app, n));
        m_form->setProfileBoxEnabled(true);
        return;
    }
    // False means this profile was already asked for in vain, so the user gets the box back to
    // choose another.
    if (!requestProfile(app, n))
        m_form->setProfileBoxEnabled(true);
}

bool ConfigWidgetController::requestProfile(App app, int profile)
{
    // A second request for the same profile means the first brought nothing. If profile 3 was
    // asked for and is still not cached at the next `ready`, this returns false and clears the
    // record, so a later attempt is free to ask again.
    if (m_requestedProfileApp == app && m_requestedProfile == profile) {
        m_requestedProfile = -1;
        return false;
    }
    // Remembered only when the stand takes the request; an ignored one would otherwise look like a
    // failure the next time.
    if (m_stand.state() == HLStandController::Ready) {
        m_requestedProfileApp = app;
        m_requestedProfile = profile;
    }
    m_stand.loadProfile(app, profile);
    return true;
}

void ConfigWidgetController::downloadProfile(int profile)
{
    if (!m_form)
        return;
    m_form->setProfileBoxEnabled(false);
    // The combo box reports -1 when it is emptied; with nothing to choose it stays disabled.
    if (profile == -1)
        return;
    const App app = m_currentApp.get();
    if (m_stand.profileExists(app, profile)) {
        if (ProfileWidget* editor = m_deviceWidgets.widget(app))
            editor->setAppModel(m_stand.cachedProfile(app, profile));
        m_form->setProfileBoxEnabled(true);
        return;
    }
    // The user's choice is always asked for, also a profile that failed before.
    m_requestedProfile = -1;
    // With the record just cleared this cannot return false, so the box stays disabled until
    // refreshDeviceProfiles() enables it.
    requestProfile(app, profile);
}

void ConfigWidgetController::importProfileToWorkspace()
{
    if (!m_form)
        return;
    const int n = m_form->selectedProfile();
    if (n == -1)
        return;
    const App app = m_currentApp.get();
    // The cache is checked first, so the user is not asked to give up changes when there is
    // nothing to import.
    if (!m_stand.profileExists(app, n) || !confirmDiscardWorkspace())
        return;
    // Loading the profile is not an edit and must not raise the unsaved flag that the confirmation
    // has just cleared.
    m_suppressChanges = true;
    if (ProfileWidget* editor = m_workspaceWidgets.widget(app))
        editor->setAppModel(m_stand.cachedProfile(app, n));
    m_suppressChanges = false;
}

bool ConfigWidgetController::confirmDiscardWorkspace()
{
    if (!m_workspace.value())
        return true;
    if (!m_unsavedQuestion.askDiscardUnsavedWorkspace())
        return false;
    m_workspace.setValue(false);
    return true;
}

void ConfigWidgetController::uploadProfile()
{
    if (!m_form)
        return;
    const int n = m_form->selectedProfile();
    if (n == -1)
        return;
    // The stand controller ignores a request outside Ready: nothing is sent,
    // so nothing becomes saved.
    if (m_stand.state() != HLStandController::Ready)
        return;
    // Both are set before the call, so a signal sent from within it already finds the upload
    // pending.
    m_uploadPending = true;
    m_uploadStillCurrent = true;
    m_stand.uploadProfile(n, workspaceModel());
}

void ConfigWidgetController::onControllerReady()
{
    // The first `ready` after an upload completes it. If the user edited in the meantime, the
    // stand holds the older program and the workspace stays unsaved.
    if (m_uploadPending) {
        m_uploadPending = false;
        if (m_uploadStillCurrent)
            m_workspace.setValue(false);
    }
    refreshDeviceProfiles();
}

void ConfigWidgetController::onControllerError()
{
    // The flag waits for the next refresh of a visible form. The requests are forgotten so they
    // can be made again, and the upload is dropped so that a later `ready` does not mark it as
    // saved.
    m_controllerError = true;
    m_requestedInfo = App::Unknown;
    m_requestedProfile = -1;
    m_uploadPending = false;
}

void ConfigWidgetController::onControllerDisconnected()
{
    // Otherwise the first `ready` of a new connection would pass for the end of this upload.
    m_uploadPending = false;
}

void ConfigWidgetController::onWorkspaceWidgetChanged()
{
    if (m_suppressChanges)
        return;
    // What the stand receives is no longer what the workspace shows.
    m_uploadStillCurrent = false;
    m_workspace.setValue(true);
}

} // namespace Ryn::Stand

#include "moc_ConfigWidgetController.cpp"
