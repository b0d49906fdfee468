#pragma once

#include "app/stand/config/ConfigWidgetCachanger.h"
#include "app/stand/config/ConfigWidgetController.h"
#include "app/stand/config/CurrentApp.h"
#include "app/stand/config/ITabConfigController.h"
#include "app/stand/config/TsvUnsavedSignalHandler.h"
#include "app/stand/config/UnsavedChangesCheckerN.h"
#include "common/communication/records/IConnectionListner.h"
#include "common/shell/close/Workspace.h"

#include <QPointer>

class CConfigWidget;

namespace Common {
class IFileUtilFactory;
class IMessageBoxesJson;
class IMessageBoxesUnsavedWorkspace;
} // namespace Common

namespace Ryn {

class IControllerDeps;
class IStandInfoGetter;

namespace Stand {
class HLStandController;
class IMessageBoxes;
} // namespace Stand

// The stand configuration tab's controller: the workspace document, the
// program switch, the unsaved flag and, on every stand connection, editors
// rebuilt for that stand's limits.
class TabStandConfigController : public ITabConfigController,
                                 public Common::Communication::IConnectionListner
{
public:
    static constexpr const char* kDocumentName = "StandWorkspace";
    // A workspace holds one program of at most twelve steps, a few KiB; a
    // file far larger is refused before it is read.
    static constexpr qint64 kMaxWorkspaceBytes = 1 << 20;

    TabStandConfigController(IControllerDeps& deps, const IStandInfoGetter& standInfo,
                             Stand::HLStandController& stand);
    ~TabStandConfigController() override;

    void setTab(ITabConfig* tab) override;
    void changeApp(int index) override;
    void loadWorkspace() override;
    void saveWorkspace() override;
    void attachConfigWidget() override;
    void clearUnsaved() override;
    void onConnected(const Common::Communication::DeviceConnectionInfo& info) override;

    ITabConfigController& tabController() { return *this; }
    Common::Communication::IConnectionListner& connectionListener() { return *this; }
    Common::IUnsavedChangesChecker& unsavedChangesChecker() { return m_checker; }
    Common::Workspace& workspace() { return m_workspace; }
    Stand::ConfigWidgetController& widgetController() { return m_widgetController; }
    CConfigWidget* configWidget() const { return m_configWidget.data(); }
    Stand::CurrentApp& currentApp() { return m_currentApp; }

private:
    // What the controller keeps of the application's bundle.
    struct Deps
    {
        const Common::IFileUtilFactory& files;
        Common::IMessageBoxesJson& jsonMessages;
        Common::IMessageBoxesUnsavedWorkspace& unsavedWorkspace;
        Stand::IMessageBoxes& standMessages;
        const IStandInfoGetter& standInfo;
        Stand::HLStandController& stand;
    };

    static Deps depsOf(IControllerDeps& deps, const IStandInfoGetter& standInfo,
                       Stand::HLStandController& stand);

    Deps m_deps;
    Common::Workspace m_workspace;
    UnsavedChangesCheckerN m_checker;
    TsvUnsavedSignalHandler m_unsavedHandler;
    ITabConfig* m_tab = nullptr;
    Stand::CurrentApp m_currentApp;
    // Before the app changer, which holds it.
    Stand::ConfigWidgetController m_widgetController;
    Stand::ConfigWidgetCachanger m_appChanger;
    // Handed to the tab page, which takes it into its layout; deleted here
    // only when no page took it.
    QPointer<CConfigWidget> m_configWidget;
};

} // namespace Ryn
