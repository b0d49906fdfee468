#pragma once

#include "app/stand/config/IAppUpdatable.h"
#include "app/stand/config/IConfigWidgetController.h"
#include "app/stand/editors/IAppModelSettable.h"
#include "app/stand/editors/ProfileWidgetsAccumulated.h"
#include "app/stand/programs/AppModelUnion.h"

#include <QObject>

namespace Common {
class IMessageBoxesUnsavedWorkspace;
class IWorkspace;
} // namespace Common

namespace Ryn {
class IStandInfoGetter;
}

namespace Ryn::Stand {

class CurrentApp;
class HLStandController;
class ProfileWidget;

// Behind the configuration form: keeps the workspace and the device editors
// of every program, walks the stand controller through program information
// and profile loads while the form is visible, and uploads the workspace
// program. The workspace counts as saved after an upload only once the stand
// has accepted it.
class ConfigWidgetController : public QObject,
                               public IConfigWidgetController,
                               public IAppUpdatable,
                               public IAppModelSettable
{
    Q_OBJECT
public:
    ConfigWidgetController(const IStandInfoGetter& standInfo, CurrentApp& currentApp,
                           Common::IMessageBoxesUnsavedWorkspace& unsavedQuestion,
                           Common::IWorkspace& workspace, HLStandController& stand,
                           QObject* parent = nullptr);
    ~ConfigWidgetController() override;

    void retranslate() override;
    void setConfigWidget(IConfigWidget* widget) override;
    void refreshDeviceProfiles() override;
    void uploadProfile() override;
    void importProfileToWorkspace() override;
    void downloadProfile(int profile) override;
    void updateApp(App app) override;
    void setAppModel(const IAppModelUnion& model) override;

    void initWidgets();
    void installAppWidgets();
    // New editors with the limits known now; the workspace programs are
    // carried over, and the workspace counts as changed only when the new
    // limits changed one of them.
    void rebuildWidgets();
    AppModelUnion workspaceModel() const;
    ProfileWidget* workspaceWidget(App app) const { return m_workspaceWidgets.widget(app); }
    ProfileWidget* deviceWidget(App app) const { return m_deviceWidgets.widget(app); }
    bool isUploadPending() const { return m_uploadPending; }

public slots:
    void onControllerReady();
    void onControllerError();
    void onWorkspaceWidgetChanged();

private slots:
    void onControllerDisconnected();

private:
    bool confirmDiscardWorkspace();
    // False when that very profile was the last load and still is missing.
    bool requestProfile(App app, int profile);

    const IStandInfoGetter& m_standInfo;
    CurrentApp& m_currentApp;
    Common::IMessageBoxesUnsavedWorkspace& m_unsavedQuestion;
    Common::IWorkspace& m_workspace;
    HLStandController& m_stand;
    bool m_suppressChanges = false;
    IConfigWidget* m_form = nullptr;
    ProfileWidgetsAccumulated m_workspaceWidgets;
    ProfileWidgetsAccumulated m_deviceWidgets;
    bool m_controllerError = false;
    // The last load asked of the stand controller. A load that ends with
    // `ready` but leaves nothing to show (a profile the stand cannot describe)
    // is not asked again at once, or the chain would ask for ever.
    App m_requestedInfo = App::Unknown;
    App m_requestedProfileApp = App::Unknown;
    int m_requestedProfile = -1;
    // An upload the stand has not answered yet, and whether it still clears
    // the unsaved flag when it succeeds.
    bool m_uploadPending = false;
    bool m_uploadStillCurrent = false;
};

} // namespace Ryn::Stand
