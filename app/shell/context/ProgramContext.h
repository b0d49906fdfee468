/*
 * Gathers the program's long-lived objects in one class and hands them out through accessors.
 * Those returning references give members that live as long as the context, while those returning
 * pointers can give null. Declaration order carries meaning: the stop key filter and the
 * stand-loss warning are initialised from members declared above them, so moving a member can
 * break start-up or shutdown. At run time a ControllersHandler takes the controllers' signals and
 * passes them on to the error handler, the pages' enabler or the disconnection dispatcher, which
 * are kept here too.
 */
#pragma once

#include "app/communication/context/DeviceContext.h"
#include "app/communication/firmwareui/FirmwareUploadHandler.h"
#include "app/measurement/gauge/tab/CTabForcemeter.h"
#include "app/measurement/gauge/tab/TabForceGaugeBundle.h"
#include "app/measurement/gauge/tab/UnsavedDataCloseGuard.h"
#include "app/measurement/stand/composition/TabViewBundle.h"
#include "app/measurement/stand/view/CTabStandView.h"
#include "app/measurement/texts/TabAppConfigTrProvider.h"
#include "app/measurement/texts/TabConfigTranslationProvider.h"
#include "app/measurement/texts/TabForcemeterTrProvider.h"
#include "app/measurement/texts/TabViewTrPovider.h"
#include "app/shell/ConnectedDeviceType.h"
#include "app/shell/context/ControllerDeps.h"
#include "app/shell/context/MainWindowBehaviourController.h"
#include "app/shell/context/StandLossWarning.h"
#include "app/shell/handlers/DisconnectionDispatcher.h"
#include "app/shell/handlers/ErrorHandler.h"
#include "app/shell/settings/AppConfigTabBundle.h"
#include "app/shell/settings/TabAppConfig.h"
#include "app/shell/terminal/TerminalSignalHandler.h"
#include "app/shell/window/StopKeyFilter.h"
#include "app/stand/config/CConfigWidget.h"
#include "app/stand/config/CTabStandConfig.h"
#include "app/stand/config/TabStandConfigController.h"

#include <QList>
#include <QPointer>

#include <memory>


namespace Common {
class AbstractGuiTab;
class IClose;
class ProgramContextCommon;
} // namespace Common

namespace Ryn {

class ConnectionStateChangeHandler;
class ControllersHandler;
class GuiTabsEnabler;
class IMessageBoxes;

// The application's composition root: the device context, the pages with
// their controllers, the handlers of the controllers' signals and of
// connection events, the terminal and firmware glue and the close guard,
// over the shared context it borrows. Members go in reverse order; the
// communication thread has stopped before.
class ProgramContext
{
public:
    ProgramContext(Common::ProgramContextCommon& common, IMessageBoxes& messageBoxes);
    ProgramContext(Common::ProgramContextCommon& common, IMessageBoxes& messageBoxes,
                   const DeviceContext::Timings& timings);
    // Defined out of line because the unique_ptr members hold types that are only forward declared
    // here; deleting them needs the complete types.
    ~ProgramContext();
    // A copy would be wired to the source's parts: m_standLossWarning, for one, refers to the
    // stand controller of its own context.
    ProgramContext(const ProgramContext&) = delete;
    ProgramContext& operator=(const ProgramContext&) = delete;

    void loadSettings();
    // The pages in the window's order; pages not built are left out.
    QList<Common::AbstractGuiTab*> tabs() const;
    AbstractMainWindowController& mainWindowController() { return m_mainWindowController; }
    // True: the window may close now.
    bool tryClose(std::unique_ptr<Common::IClose> close);

    DeviceContext& deviceContext() { return m_deviceContext; }
    ConnectedDeviceType& connectedDeviceType() { return m_connectedDeviceType; }
    // Null as long as no enabler has been created; ControllersHandler takes one by reference, so
    // the enabler has to exist first.
    GuiTabsEnabler* tabsEnabler() const { return m_tabsEnabler.get(); }
    TabStandConfigController& standConfigController() { return m_standConfigController; }
    // Null when the page was not built or has already been destroyed, so callers check before use;
    // the same holds for the other page accessors.
    CTabStandView* standViewTab() const { return m_tabStandView.data(); }
    Stand::TabViewBundle& standViewBundle() { return m_standViewBundle; }
    ControllerDeps& controllerDeps() { return m_controllerDeps; }
    CTabStandConfig* standConfigTab() const { return m_tabStandConfig.data(); }
    CTabForcemeter* forceGaugeTab() const { return m_tabForcemeter.data(); }
    TabAppConfig* appConfigTab() const { return m_tabAppConfig.data(); }
    Fg::TabForceGaugeBundle& forceGaugeBundle() { return m_forceGaugeBundle; }
    AppConfigTabBundle& appConfigBundle() { return m_appConfigBundle; }
    ErrorHandler& errorHandler() { return m_errorHandler; }
    UnsavedDataCloseGuard& closeGuard() { return m_closeGuard; }

private:
    void createTabs();
    void connectControllers();

    // Borrowed, like the message boxes below: both must outlive this object.
    Common::ProgramContextCommon& m_common;
    IMessageBoxes& m_messageBoxes;
    // Stays above m_standLossWarning, whose initializer asks it for the stand controller and keeps
    // the reference.
    DeviceContext m_deviceContext;
    std::unique_ptr<GuiTabsEnabler> m_tabsEnabler;
    ControllerDeps m_controllerDeps;
    TabStandConfigController m_standConfigController;
    Stand::TabViewBundle m_standViewBundle;
    // The pages are watched, not owned: a QPointer turns null by itself when its widget is deleted
    // elsewhere, and its own destruction deletes nothing.
    QPointer<CTabStandView> m_tabStandView;
    QPointer<CTabStandConfig> m_tabStandConfig;
    QPointer<CTabForcemeter> m_tabForcemeter;
    QPointer<TabAppConfig> m_tabAppConfig;
    TabViewTrPovider m_tabViewTexts{nullptr};
    TabConfigTranslationProvider m_tabConfigTexts{nullptr};
    TabAppConfigTrProvider m_tabAppConfigTexts;
    DisconnectionDispatcher m_disconnectionDispatcher;
    TabForcemeterTrProvider m_tabForcemeterTexts{nullptr};
    ConnectedDeviceType m_connectedDeviceType;
    ErrorHandler m_errorHandler;
    TerminalSignalHandler m_terminalSignalHandler;
    FirmwareUploadHandler m_firmwareUploadHandler;
    // Stays above m_stopKey, which is initialised with it; in the opposite order the filter would
    // be handed a controller not yet constructed.
    MainWindowBehaviourController m_mainWindowController;
    // On the application from here on: the stop key works in every window.
    StopKeyFilter m_stopKey{m_mainWindowController};
    std::unique_ptr<ConnectionStateChangeHandler> m_connectionStateHandler;
    StandLossWarning m_standLossWarning{m_deviceContext.standController()};
    // Keeps plain references to an error handler, a device type, a pages' enabler and a
    // dispatcher, so it is declared below the members of those types and destroyed before them.
    std::unique_ptr<ControllersHandler> m_controllersHandler;
    Fg::TabForceGaugeBundle m_forceGaugeBundle;
    AppConfigTabBundle m_appConfigBundle;
    UnsavedDataCloseGuard m_closeGuard;
};

} // namespace Ryn
