/*
 * Couples the workspace file, the program switch and the unsaved flag of the stand configuration
 * tab. Switching and saving clear the flag only when they succeeded, while loading replaces the
 * edited program once the user has agreed. Changes of the flag reach the tab through the unsaved
 * handler, and the checker reads the same flag before edits are dropped. setTab() has to come
 * before attachConfigWidget(), which does nothing without a tab.
 */
#include "app/stand/config/TabStandConfigController.h"

#include "app/communication/codec/IStandInfoGetter.h"
#include "app/communication/controllers/HLStandController.h"
#include "app/shell/IControllerDeps.h"
#include "app/shell/messages/IMessageBoxes.h"
#include "app/shell/messages/IStandMessageBoxes.h"
#include "app/stand/config/CConfigWidget.h"
#include "app/stand/config/ITabConfig.h"
#include "app/stand/editors/ProfileWidget.h"
#include "app/stand/programs/AppJsonSerializer.h"
#include "app/stand/programs/Deserializer.h"
#include "app/stand/programs/ProgramReadError.h"
#include "common/data/files/JsonFile.h"
#include "common/shell/messages/IMessageBoxControllerDeps.h"
#include "common/shell/messages/IMessageBoxesJson.h"

#include <QDir>
#include <QJsonObject>

namespace Ryn {

// The braces fill Deps by position, so the values must stay in the order of the struct's members.
TabStandConfigController::Deps TabStandConfigController::depsOf(IControllerDeps& deps,
                                                               const IStandInfoGetter& standInfo,
                                                               Stand::HLStandController& stand)
{
    Common::IMessageBoxControllerDeps& boxes = deps.commonMessageBoxes();
    return {deps.fileUtilFactory(), boxes.jsonMessages(), boxes.unsavedWorkspaceMessages(),
            deps.messageBoxes().standMessages(), standInfo, stand};
}

TabStandConfigController::TabStandConfigController(IControllerDeps& deps,
                                                   const IStandInfoGetter& standInfo,
                                                   Stand::HLStandController& stand)
    : m_deps(depsOf(deps, standInfo, stand))
    , m_checker(m_deps.unsavedWorkspace, m_workspace)
    , m_currentApp(App::Peak)
    , m_widgetController(m_deps.standInfo, m_currentApp, m_deps.unsavedWorkspace, m_workspace,
                         m_deps.stand)
    , m_appChanger(m_currentApp, m_widgetController, m_checker)
    , m_configWidget(new CConfigWidget(m_widgetController))
{
    m_widgetController.updateApp(m_currentApp.get());
    QObject::connect(&m_workspace, &Common::Workspace::valueChanged, &m_unsavedHandler,
                     &TsvUnsavedSignalHandler::onWorkspaceValueChange);
}

// A widget with a parent is deleted by that parent, and the QPointer reads null once that has
// happened, so neither case leads to a second delete.
TabStandConfigController::~TabStandConfigController()
{
    if (m_configWidget && !m_configWidget->parent())
        delete m_configWidget.data();
}

void TabStandConfigController::setTab(ITabConfig* tab)
{
    m_tab = tab;
    m_unsavedHandler.setTarget(tab);
}

void TabStandConfigController::changeApp(int index)
{
    const App app = Stand::appFromIndex(index);
    if (!Stand::isProfileApp(app))
        return;
    // A switch that did not happen leaves the flag as it was, so pending edits still count as
    // unsaved.
    if (m_appChanger.change(app))
        m_workspace.setValue(false);
}

void TabStandConfigController::saveWorkspace()
{
    const Stand::AppModelUnion model = m_widgetController.workspaceModel();
    const Stand::AppJsonSerializer serializer(model);
    // When the save returns false the flag stays set and the edits still count as unsaved.
    if (Common::Json::save(serializer, m_deps.files, QString::fromLatin1(kDocumentName)))
        m_workspace.setValue(false);
}

// Everything that can fail or be declined comes first: reading, parsing, the question about a
// different program and the one about unsaved edits. Until all have passed, neither the editors
// nor the flag are touched.
void TabStandConfigController::loadWorkspace()
{
    QString path;
    const std::optional<QJsonDocument> document =
        Common::Json::readJsonFile(m_deps.files, m_deps.jsonMessages, QString::fromLatin1(kDocumentName),
                                   kMaxWorkspaceBytes, &path);
    if (!document)
        return;
    const App current = m_currentApp.get();
    // The ranges of the fields the program will be shown in: the editors are
    // made for the last stand that reported (the smaller stand before any).
    const Stand::ProfileWidget* editor = m_widgetController.workspaceWidget(current);
    const StandInfo limits = editor ? editor->limits() : m_deps.standInfo.standInfo();
    bool ok = false;
    Stand::ProgramReadError error;
    const Stand::AppModelUnion model =
        Stand::Deserializer(limits).deserialize(document->object(), ok, error);
    if (!ok || !Stand::isProfileApp(model.currentApp())) {
        m_deps.jsonMessages.showJsonFileNotUsable(QDir::toNativeSeparators(path), error.text());
        return;
    }
    const App loaded = model.currentApp();
    if (loaded != current && !m_deps.standMessages.askLoadDifferentApp())
        return;
    // True means the user keeps the edits, so the load ends here.
    if (m_checker.check())
        return;
    // The app changer was given the same checker, which asks nothing while the flag is clear; the
    // user has already answered.
    m_workspace.setValue(false);
    if (loaded != current)
        m_appChanger.change(loaded);
    m_widgetController.setAppModel(model);
    // Cleared again in case filling the editors raised the flag: a program just loaded counts as
    // saved.
    m_workspace.setValue(false);
}

void TabStandConfigController::attachConfigWidget()
{
    if (!m_tab)
        return;
    m_tab->addWidget(m_configWidget);
    m_appChanger.setSelector(m_tab);
}

void TabStandConfigController::clearUnsaved()
{
    m_workspace.setValue(false);
}

void TabStandConfigController::onConnected(const Common::Communication::DeviceConnectionInfo&)
{
    if (m_configWidget)
        m_configWidget->clearProfileBox();
    m_widgetController.rebuildWidgets();
}

} // namespace Ryn
