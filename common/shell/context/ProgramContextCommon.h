#pragma once

#include "common/communication/stack/CommunicationStack.h"
#include "common/data/csv/appmodel/AppModelCommonTrProvider.h"
#include "common/modules/TibboBaudChangeInfo.h"
#include "common/search/settings/SearchModeSettings.h"
#include "common/search/settings/SearchSettingsDialogRunner.h"
#include "common/search/tab/TabSearching.h"
#include "common/search/tab/TabSearchingController.h"
#include "common/shell/close/ProgramStopper.h"
#include "common/shell/context/CommonDeps.h"
#include "common/shell/context/ConnectionSearchStopper.h"
#include "common/shell/notices/ConnectionStateChangeDispatcher.h"
#include "common/shell/notices/ConnectionStateChangeMessageBoxHandler.h"
#include "common/shell/statusbar/StatusBarHandler.h"
#include "common/shell/terminal/LogModelHandler.h"
#include "common/shell/terminal/TabTerminal.h"
#include "common/shell/translation/TranslationSetup.h"

#include <QPointer>

#include <functional>

class QThread;
class QWidget;

namespace Common {

class AbstractGuiTab;
class BaudRateSettings;
class IProgramOpts;
class ITerminalDependencyCreator;
class MessageBoxContext;
class TerminalSignalHandler;

namespace Communication {
class ISearchInfo;
class ISearchUtilsCreatorCreator;
class ISerialPortLister;
} // namespace Communication

// The shared library's composition root: owns every shared service of the
// window and of the communication side, wires them, and lends them to the
// application's root. Members are built in the order declared and go in
// reverse; the communication thread must be stopped before it goes.
class ProgramContextCommon
{
public:
    struct Deps
    {
        IProgramOpts& programOpts;
        MessageBoxContext& messageBoxes;
        const Communication::ISearchInfo& searchInfo;
        Communication::ISearchUtilsCreatorCreator& searchUtilsCreatorCreator;
        BaudRateSettings& searchBaudRates;
        CommonDeps::CodersRegistration registerCoders;
        int defaultCoderId;
        // The serial ports the search sees; null: the system's list.
        const Communication::ISerialPortLister* ports = nullptr;
        // Where the translations come from; empty: the compiled-in ones.
        TranslationSetup::Environment translationEnvironment = {};
    };

    explicit ProgramContextCommon(const Deps& deps);
    ~ProgramContextCommon();
    ProgramContextCommon(const ProgramContextCommon&) = delete;
    ProgramContextCommon& operator=(const ProgramContextCommon&) = delete;

    // Becomes the parent of the shared message boxes and of the notices.
    void setMainWindow(QWidget* window);
    // The terminal page, built once; the window takes it over as a page.
    TabTerminal* createTabTerminal(TerminalSignalHandler& signalHandler,
                                   ITerminalDependencyCreator* creator);
    QThread& communicationThread() { return m_stack.thread(); }
    void stopCommunicationThread();
    void loadSettings();

    IProgramOpts& programOpts() { return m_programOpts; }
    IAppRetranlator& appRetranslator() { return m_translation; }
    TranslationSetup& translationSetup() { return m_translation; }
    IStatusBarPreparator& statusBarPreparator() { return m_statusBar; }
    IConnectionStateChangeHandler& statusBarStateHandler() { return m_statusBar; }
    IStatusBarTextSetter& statusBarTextSetter() { return m_statusBar; }
    StatusBarHandler& statusBar() { return m_statusBar; }
    ConnectionStateChangeDispatcher& connectionStateDispatcher() { return m_dispatcher; }
    ConnectionStateChangeMessageBoxHandler& connectionMessageBoxes() { return m_connectionBoxes; }
    AppModelCommonTrProvider& appModelTexts() { return m_appModelTexts; }
    Communication::ILogger& logger() { return m_stack.logger(); }
    Communication::ITargetManager& targetManager() { return m_stack.targetManager(); }
    Communication::CommunicationStack::InfoGetters& deviceDeps() { return m_stack.infoGetters(); }
    Communication::SearchContext& searchContext() { return m_stack.searchContext(); }
    Communication::CommunicationStack& communicationStack() { return m_stack; }
    CommonDeps& commonDeps() { return m_commonDeps; }
    MessageBoxContext& messageBoxContext() { return m_messageBoxes; }
    AbstractMessageBoxHandler& messageBoxHandler();
    LogModelHandler& logModelHandler() { return m_logHandler; }
    ProgramStopper& programStopper() { return m_programStopper; }
    ConnectionSearchStopper& connectionSearchStopper() { return m_connectionSearchStopper; }
    // Null until built; the window owns the pages.
    TabSearching* searchTab() const { return m_searchTab.data(); }
    TabSearchingController& searchTabController() { return *m_searchTabController; }
    TabTerminal* terminalTab() const { return m_terminalTab; }
    QWidget* mainWindow() const { return m_mainWindow; }
    // The port list the search and the firmware dialog see; null: the system's.
    const Communication::ISerialPortLister* ports() const { return m_ports; }

private:
    static CommonDeps::CodersRegistration withDefaultCoder(const Deps& deps);

    StatusBarHandler m_statusBar;
    ConnectionStateChangeDispatcher m_dispatcher;
    AppModelCommonTrProvider m_appModelTexts;
    IProgramOpts& m_programOpts;
    MessageBoxContext& m_messageBoxes;
    SearchModeSettings m_searchModes;
    Communication::TibboBaudChangeInfo m_tibboBaudChangeInfo;
    ConnectionStateChangeMessageBoxHandler m_connectionBoxes;
    CommonDeps m_commonDeps;
    TranslationSetup m_translation;
    BaudRateSettings& m_searchBaudRates;
    LogModelHandler m_logHandler;
    QPointer<TabSearching> m_searchTab;
    QPointer<TabTerminal> m_terminalTab;
    QPointer<QWidget> m_mainWindow;
    std::unique_ptr<TabSearchingController> m_searchTabController;
    Communication::CommunicationStack m_stack;
    SearchSettingsDialogRunner m_searchSettingsRunner;
    ProgramStopper m_programStopper;
    ConnectionSearchStopper m_connectionSearchStopper;
    const Communication::ISerialPortLister* m_ports;
};

} // namespace Common
