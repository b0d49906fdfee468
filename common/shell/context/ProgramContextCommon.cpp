/*
 * Assembles the shared part of the program: services, translation, log, connection stack, search
 * tab and close handling. The constructor builds the parts and then wires them together, while the
 * main window comes later through setMainWindow(). The terminal page is created on request, and
 * the search settings are loaded by a separate call. Pages pass to the window once it gives them a
 * parent; until then this object deletes them.
 */
#include "common/shell/context/ProgramContextCommon.h"

#include "common/search/ISearchInfo.h"
#include "common/search/settings/BaudRateSettings.h"
#include "common/search/tab/TabSearchingTrProvider.h"
#include "common/shell/context/IProgramOpts.h"
#include "common/shell/context/MessageBoxContext.h"
#include "common/shell/terminal/TabTerminal.h"
#include "common/shell/terminal/TabTerminalFactory.h"

namespace Common {

// The log view needs a decoder from the start: the default id gets a coder
// even when the application's registration left it out.
CommonDeps::CodersRegistration ProgramContextCommon::withDefaultCoder(const Deps& deps)
{
    // The registration and the id are copied, so the returned function does not depend on deps
    // staying alive.
    const CommonDeps::CodersRegistration registration = deps.registerCoders;
    const int id = deps.defaultCoderId;
    return [registration, id](ICodersManager& coders) {
        if (registration)
            registration(coders);
        coders.addCoder(id);
    };
}

// The log handler's initializer dereferences defaultCoder(), which relies on withDefaultCoder()
// having added that id. The connection boxes get a function instead of a window pointer, because
// no window is set yet; the function reads m_mainWindow each time it is called.
ProgramContextCommon::ProgramContextCommon(const Deps& deps)
    : m_programOpts(deps.programOpts),
      m_messageBoxes(deps.messageBoxes),
      m_connectionBoxes([this]() -> QWidget* { return m_mainWindow.data(); }),
      m_commonDeps(deps.messageBoxes.messageBoxHandler(), deps.messageBoxes,
                   deps.messageBoxes.fileOperationMessages(), withDefaultCoder(deps),
                   deps.defaultCoderId),
      m_translation(m_commonDeps.retranslator(), deps.translationEnvironment),
      m_searchBaudRates(deps.searchBaudRates),
      m_logHandler(*m_commonDeps.defaultCoder(), m_commonDeps.csvControllerDeps(),
                   m_commonDeps.fileUtilFactory()),
      m_stack(m_connectionBoxes, deps.searchUtilsCreatorCreator, deps.searchInfo,
              m_tibboBaudChangeInfo, m_searchModes, m_dispatcher, deps.ports),
      m_searchSettingsRunner(deps.messageBoxes.searchMessages(), deps.searchBaudRates,
                             m_searchModes, deps.searchInfo.searchFlags().networkAllowed),
      m_connectionSearchStopper(m_stack.searchContext()),
      m_ports(deps.ports)
{
    m_translation.setup();
    // The offered rates are in place before loadSettings() can load the stored settings.
    m_searchBaudRates.setOfferedBaudRates(m_programOpts.baudRates());
    m_logHandler.setLogFetcher(&m_stack.logFetcher());
    m_searchModes.load();
    m_dispatcher.setMessageBoxHandler(&m_connectionBoxes);
    // Created before the page, which takes a reference to it. The address prober is left out and
    // stays null, so the unreachable-module dialog uses the system's ping.
    m_searchTabController = std::make_unique<TabSearchingController>(TabSearchingController::Deps{
        m_searchSettingsRunner, m_messageBoxes.searchMessages(), m_stack.searchContext(),
        m_stack.networkSettingsChanger(), [this]() -> QWidget* { return m_mainWindow.data(); }});
    // The page takes its texts over.
    m_searchTab = new TabSearching({new TabSearchingTrProvider, *m_searchTabController});
    // Registered here so that a language switch reaches the status bar and the log handler as
    // well.
    m_commonDeps.retranslatorAdder().addRetranslatable(&m_statusBar);
    m_commonDeps.retranslatorAdder().addRetranslatable(&m_logHandler);
    // The end of searching and connecting makes the program stopper check again whether the held
    // close can go through.
    QObject::connect(&m_connectionSearchStopper, &ConnectionSearchStopper::finished,
                     &m_programStopper, &ProgramStopper::onTryToClose);
    // A device the user keeps calls the whole close off, which undoes the stop actions and enables
    // the window again.
    QObject::connect(&m_connectionSearchStopper, &ConnectionSearchStopper::cancelled,
                     &m_programStopper, &ProgramStopper::cancelClose);
}

ProgramContextCommon::~ProgramContextCommon()
{
    // Pages the window never took are still ours.
    if (m_terminalTab && !m_terminalTab->parent())
        delete m_terminalTab.data();
    // A page with a parent is deleted by that parent, so deleting it here too would destroy it
    // twice. This runs before the members are destroyed, so a page deleted here still has its
    // controller.
    if (m_searchTab && !m_searchTab->parent())
        delete m_searchTab.data();
}

void ProgramContextCommon::setMainWindow(QWidget* window)
{
    // Kept here for the functions that look the window up later; the shared message boxes are told
    // directly.
    m_mainWindow = window;
    m_messageBoxes.setParentWidget(window);
}

TabTerminal* ProgramContextCommon::createTabTerminal(TerminalSignalHandler& signalHandler,
                                                     ITerminalDependencyCreator* creator)
{
    // There is one terminal page at a time: while it exists, a further call returns it and ignores
    // the arguments.
    if (m_terminalTab)
        return m_terminalTab;
    // The terminal gets the program stopper and the connection boxes as pointers to members of
    // this object, so it must not use them after this object is gone.
    const TabTerminalDeps deps{signalHandler,
                               m_messageBoxes.terminalMessages(),
                               m_logHandler,
                               m_programOpts.echoCheckEnabled(),
                               &m_programStopper,
                               &m_connectionBoxes};
    m_terminalTab = Common::createTabTerminal(deps, creator);
    return m_terminalTab;
}

void ProgramContextCommon::stopCommunicationThread()
{
    m_stack.stopThread();
}

void ProgramContextCommon::loadSettings()
{
    // Kept out of the constructor, so the caller decides when the stored baud rates are read.
    m_searchBaudRates.load();
}

AbstractMessageBoxHandler& ProgramContextCommon::messageBoxHandler()
{
    return m_messageBoxes.messageBoxHandler();
}

} // namespace Common
