/*
 * Assembles the application: devices, controllers, pages, and the wiring between them and the
 * shared program context. The constructor creates the pages, then the tabs' enabler, then the
 * signal connections and the connection-state handler, since each step uses the results of earlier
 * ones. The shared context receives raw pointers to members, and the destructor takes several of
 * them back. Closing runs through tryClose, which stops the device ahead, asks about unsaved work
 * and then hands over to the program stopper.
 */
#include "app/shell/context/ProgramContext.h"

#include "app/shell/context/ConnectionStateChangeHandler.h"
#include "app/shell/handlers/ControllersHandler.h"
#include "app/shell/handlers/GuiTabsEnabler.h"
#include "app/shell/handlers/StopAheadClose.h"
#include "app/shell/messages/IMessageBoxes.h"
#include "app/shell/terminal/TerminalDependencyCreator.h"
#include "app/stand/config/CConfigWidget.h"
#include "app/stand/config/CTabStandConfig.h"
#include "common/search/context/SearchContext.h"
#include "common/shell/close/IClose.h"
#include "common/shell/context/IProgramOpts.h"
#include "common/shell/context/MessageBoxContext.h"
#include "common/shell/context/ProgramContextCommon.h"
#include "common/shell/terminal/TabTerminal.h"

namespace Ryn {

namespace {

// The values are returned by position, so their order must follow DeviceContext::Deps; the same
// holds for the three helpers below.
DeviceContext::Deps deviceDeps(Common::ProgramContextCommon& common)
{
    return {common.logger(), common.communicationThread(), common.targetManager(),
            common.deviceDeps()};
}

TerminalSignalHandler::Deps terminalDeps(Common::ProgramContextCommon& common, DeviceContext& devices,
                                         ConnectedDeviceType& deviceType)
{
    Common::MessageBoxContext& boxes = common.messageBoxContext();
    // The default coder is dereferenced, so it must be registered before this context is built.
    // Each of the two controllers fills two neighbouring places in the list.
    return {*common.commonDeps().defaultCoder(),
            boxes.encodingMessages(),
            boxes.terminalMessages(),
            devices.forcemeterController(),
            devices.forcemeterController(),
            devices.standController(),
            devices.standController(),
            deviceType};
}

Fg::TabForceGaugeBundle::Deps gaugeDeps(Common::ProgramContextCommon& common, DeviceContext& devices,
                                        IMessageBoxes& messageBoxes)
{
    Common::MessageBoxContext& boxes = common.messageBoxContext();
    Common::CommonDeps& shared = common.commonDeps();
    return {shared.csvControllerDeps(),
            {*shared.defaultCoder(), boxes.nothingToSaveMessage(), boxes.clearDataMessage(),
             boxes.unsavedResultsMessages(), messageBoxes.forceGaugeMessages()},
            devices.forceGaugeControllerInterface(),
            shared.fileUtilFactory(),
            devices.sdInterface()};
}

Stand::TabViewBundle::Deps standViewDeps(Common::ProgramContextCommon& common, DeviceContext& devices,
                                         ControllerDeps& controllerDeps, IMessageBoxes& messageBoxes)
{
    Common::MessageBoxContext& boxes = common.messageBoxContext();
    // The stand view gets the tabs' own message queue, the one that tryClose holds, so its queued
    // boxes wait while the program closes.
    return {devices.standController(),
            common.commonDeps().csvControllerDeps(),
            controllerDeps.messageBoxQueue(),
            messageBoxes.standMessages(),
            boxes.nothingToSaveMessage(),
            boxes.clearDataMessage(),
            boxes.unsavedResultsMessages()};
}

} // namespace

ProgramContext::ProgramContext(Common::ProgramContextCommon& common, IMessageBoxes& messageBoxes)
    : ProgramContext(common, messageBoxes, DeviceContext::Timings{})
{
}

// Members are initialised in the order of their declaration in the class, not of this list.
// m_deviceContext and m_controllerDeps must therefore be declared before the controllers and
// bundles that are built from them.
ProgramContext::ProgramContext(Common::ProgramContextCommon& common, IMessageBoxes& messageBoxes,
                               const DeviceContext::Timings& timings)
    : m_common(common),
      m_messageBoxes(messageBoxes),
      m_deviceContext(deviceDeps(common), common.programOpts().echoCheckEnabled(), timings),
      m_controllerDeps(common.messageBoxHandler(), common.commonDeps(), messageBoxes),
      m_standConfigController(m_controllerDeps, m_deviceContext.standInfoGetter(),
                              m_deviceContext.standController()),
      m_standViewBundle(standViewDeps(common, m_deviceContext, m_controllerDeps, messageBoxes)),
      m_errorHandler(messageBoxes.standMessages()),
      m_terminalSignalHandler(terminalDeps(common, m_deviceContext, m_connectedDeviceType)),
      m_firmwareUploadHandler(&common.messageBoxContext().firmwareMessages(),
                              &m_deviceContext.standController(),
                              &m_deviceContext.forcemeterController(),
                              &m_deviceContext.standController(),
                              &m_deviceContext.forcemeterController(), &m_connectedDeviceType,
                              common.ports()),
      m_mainWindowController(m_deviceContext.standController(), m_firmwareUploadHandler),
      m_forceGaugeBundle(gaugeDeps(common, m_deviceContext, messageBoxes)),
      m_appConfigBundle(common.commonDeps().csvControllerDeps().csvSettings(), common.appModelTexts())
{
    // The pages come first because the enabler takes their pointers, and the enabler comes before
    // connectControllers(), which dereferences it.
    createTabs();
    m_tabsEnabler = std::make_unique<GuiTabsEnabler>(m_common.searchTab(), m_tabStandView.data(),
                                                     m_tabStandConfig.data(), m_tabForcemeter.data());
    connectControllers();

    // Keeps a reference to the enabler, so the enabler must exist by now and live as long as this
    // handler. A connected stand is announced to the listeners in list order, the view before the
    // configuration.
    m_connectionStateHandler = std::make_unique<ConnectionStateChangeHandler>(
        ConnectionStateChangeHandler::Deps{m_common.statusBarStateHandler(),
                                           {&m_standViewBundle.connectionListener(),
                                            &m_standConfigController.connectionListener()},
                                           m_connectedDeviceType,
                                           m_deviceContext.forcemeterController(),
                                           *m_tabsEnabler,
                                           m_mainWindowController});
    // The dispatcher gets a raw pointer while the ownership stays here, which is why the
    // destructor sets it back to null.
    m_common.connectionStateDispatcher().setStateHandler(m_connectionStateHandler.get());
    m_common.connectionStateDispatcher().setDisconnectionWarning(&m_standLossWarning);

    m_closeGuard.addChecker(m_forceGaugeBundle.implementation().unsavedChecker());
    m_closeGuard.addChecker(m_standConfigController.unsavedChangesChecker());
    m_closeGuard.addChecker(m_standViewBundle.unsavedChangesChecker());
    m_disconnectionDispatcher.addListener(&m_standViewBundle.disconnectionListener());

    // A homing request raised by the error handler takes the same way as the window's own button:
    // the slot calls onGoHome(), which starts findHomePosition() on the stand.
    QObject::connect(&m_errorHandler, &ErrorHandler::resetHomePosition, &m_mainWindowController,
                     &MainWindowBehaviourController::onHomePositionReset);

    Common::IRetranslator& retranslator = m_common.commonDeps().retranslatorAdder();
    retranslator.addRetranslatable(&m_deviceContext.stateTextRetranslator(false));
    retranslator.addRetranslatable(&m_deviceContext.stateTextRetranslator(true));
    retranslator.addRetranslatable(&m_appConfigBundle.wrapper());
    // The CSV separator warning is composed text, not a widget's own.
    retranslator.addRetranslatable(&m_appConfigBundle.modelController());

    Common::MessageBoxQueue& queue = m_controllerDeps.queue();
    // queue is itself a reference, so the lambdas bind to the queue inside m_controllerDeps and
    // not to a local of this constructor. The same goes for stopper below.
    m_common.programStopper().addStopAction([&queue] { queue.hold(); },
                                            [&queue] { queue.release(); });
    Common::ConnectionSearchStopper& stopper = m_common.connectionSearchStopper();
    m_common.programStopper().addFinishedCheck([&stopper] { return stopper.stopAndCheck(); });
    // The window controller serves as the context object: Qt drops the connection when it is
    // destroyed, so the lambda cannot run later with a dead this.
    QObject::connect(&stopper, &Common::ConnectionSearchStopper::cancelled, &m_mainWindowController,
                     [this] { m_closeGuard.closeCalledOff(); });
    // Closing and the user's disconnect stop a connected stand or a streaming
    // gauge before the link goes.
    m_common.searchContext().setReleasePreparer(&m_deviceContext.releasePreparer());
}

ProgramContext::~ProgramContext()
{
    // The shared context is still alive here and would otherwise keep a pointer to a member that
    // is about to be destroyed.
    m_common.searchContext().setReleasePreparer(nullptr);
    // Events reach no handler once it is gone.
    m_common.connectionStateDispatcher().setStateHandler(nullptr);
    m_common.connectionStateDispatcher().setDisconnectionWarning(nullptr);
    // The stand view's logic outlives its page by a few members: let go of it first.
    m_standViewBundle.setTabView(nullptr);
    // Pages the window never took are still ours.
    for (QWidget* page : {static_cast<QWidget*>(m_tabStandView.data()),
                          static_cast<QWidget*>(m_tabStandConfig.data()),
                          static_cast<QWidget*>(m_tabForcemeter.data()),
                          static_cast<QWidget*>(m_tabAppConfig.data())}) {
        // A page with a parent is left to it, because a Qt parent deletes its children and a
        // delete here would be a second one.
        if (page && !page->parent())
            delete page;
    }
}

// Creates the pages without a parent, so they belong to this object until a window takes them. A
// page is built on its controller first, and the controller or bundle then does its part on the
// finished page.
void ProgramContext::createTabs()
{
    m_tabStandView = new CTabStandView(m_tabViewTexts, m_standViewBundle.tabController());
    // The bundle learns of the page before its controller prepares the tab; keep the two calls in
    // this order.
    m_standViewBundle.setTabView(m_tabStandView.data());
    m_standViewBundle.tabController().prepareTab();

    m_tabStandConfig = new CTabStandConfig(m_tabConfigTexts, m_standConfigController.tabController());
    m_standConfigController.tabController().attachConfigWidget();

    m_tabForcemeter = new CTabForcemeter(m_tabForcemeterTexts, m_forceGaugeBundle.controller());
    m_forceGaugeBundle.implementation().update();

    m_tabAppConfig = new TabAppConfig(m_tabAppConfigTexts, m_appConfigBundle.controller());

    // The creator is a local, so its address is good just for the duration of createTabTerminal().
    TerminalDependencyCreator terminalCreator;
    m_common.createTabTerminal(m_terminalSignalHandler.handler(), &terminalCreator);
}

// Connects the two device controllers and the link release to the objects that react to them.
// Queued connections deliver from the receiver's event loop, after the emitting call has gone on;
// the others use Qt's automatic choice and run at once when both sides share a thread.
void ProgramContext::connectControllers()
{
    m_controllersHandler = std::make_unique<ControllersHandler>(
        m_common.statusBarTextSetter(), m_connectedDeviceType, m_messageBoxes.forceGaugeMessages(),
        m_errorHandler, *m_tabsEnabler, m_disconnectionDispatcher);
    ControllersHandler* handler = m_controllersHandler.get();
    Stand::HLStandController* stand = &m_deviceContext.standController();
    HLForcemeterController* gauge = &m_deviceContext.forcemeterController();
    // Connections by SIGNAL and SLOT are matched as text at run time. A renamed signal or slot
    // still compiles, and the connection then fails with no more than a warning in the log.
    QObject::connect(stand, SIGNAL(disconnected()), handler, SLOT(onStandDisconnection()));
    QObject::connect(stand, SIGNAL(runningStateChanged(bool)), handler,
                     SLOT(onStandRunningStateChange(bool)));
    QObject::connect(gauge, SIGNAL(stateText(QString)), handler, SLOT(onForcemeterStateChange(QString)));
    QObject::connect(stand, SIGNAL(stateText(QString)), handler, SLOT(onStandStateChange(QString)));
    // Queued so that the stand controller can finish what it is doing before the error is handled.
    QObject::connect(stand, SIGNAL(error(QVariant)), handler, SLOT(onStandError(QVariant)),
                     Qt::QueuedConnection);
    QObject::connect(stand, &Stand::HLStandController::stopNotConfirmed, &m_errorHandler,
                     &ErrorHandler::onStopNotConfirmed, Qt::QueuedConnection);
    LinkReleasePreparer& release = m_deviceContext.releasePreparer();
    QObject::connect(&release, &LinkReleasePreparer::stopNotConfirmed, &m_errorHandler,
                     &ErrorHandler::onStopNotConfirmedWith, Qt::QueuedConnection);
    // A stand whose stop was not confirmed goes only on the user's word.
    ErrorHandler* errors = &m_errorHandler;
    // A callback instead of a signal, because the preparer needs the answer as a return value. The
    // pointer is captured by value, since the local errors ends with this method while the
    // callback stays.
    release.setUnstoppedQuestion(
        [errors](const QVariant& error) { return errors->askLetGoUnstopped(error); });
    // The warning object set as the dispatcher's disconnection warning learns here that the user
    // chose to let the stand go.
    QObject::connect(&release, &LinkReleasePreparer::letGoUnstopped, &m_standLossWarning,
                     &StandLossWarning::onLetGoByUser);
    QObject::connect(gauge, SIGNAL(baudIntervalError(int,int)), handler,
                     SLOT(onForcemeterErrorBaudInterval(int,int)));
    QObject::connect(gauge, SIGNAL(queryIntervalError()), handler, SLOT(onForcemeterErrorQueryInterval()));
    QObject::connect(gauge, SIGNAL(startError()), handler, SLOT(onForcemeterErrorStart()));
    QObject::connect(gauge, SIGNAL(stopError()), handler, SLOT(onForcemeterErrorStop()));
    // Queued: the box must not hold up the connection's identity read.
    QObject::connect(gauge, &HLForcemeterController::samplesOutsideRun, handler,
                     &ControllersHandler::onForcemeterSamplesOutsideRun, Qt::QueuedConnection);
}

// The constructor does not load settings, so the owner has to call this separately.
void ProgramContext::loadSettings()
{
    m_appConfigBundle.loadSettings();
    m_common.loadSettings();
}

// Lists the existing pages in a fixed order. Missing ones are skipped, so an index does not
// identify a page: without a terminal the application's configuration moves from 5 to 4.
QList<Common::AbstractGuiTab*> ProgramContext::tabs() const
{
    QList<Common::AbstractGuiTab*> pages;
    // The casts give the braced list a single element type, without which the loop would not
    // compile for these different page classes.
    for (Common::AbstractGuiTab* page :
         {static_cast<Common::AbstractGuiTab*>(m_common.searchTab()),
          static_cast<Common::AbstractGuiTab*>(m_tabStandView.data()),
          static_cast<Common::AbstractGuiTab*>(m_tabStandConfig.data()),
          static_cast<Common::AbstractGuiTab*>(m_tabForcemeter.data()),
          static_cast<Common::AbstractGuiTab*>(m_common.terminalTab()),
          static_cast<Common::AbstractGuiTab*>(m_tabAppConfig.data())}) {
        if (page)
            pages.append(page);
    }
    return pages;
}

bool ProgramContext::tryClose(std::unique_ptr<Common::IClose> close)
{
    // The stand stops at the request: a question about unsaved results may
    // wait long, and the crosshead must not travel meanwhile.
    // The tab's boxes wait meanwhile: what the close itself ends (a stream,
    // with a refused-results episode) is no news once the window is gone,
    // and a box opened then would hold the program until answered.
    m_controllerDeps.queue().hold();
    Common::Communication::SearchContext& search = m_common.searchContext();
    // The three functions go in by position: stop ahead, keep the connection, and ask the close
    // guard about unsaved work.
    const StopAheadClose ahead({[&search] { search.stopAhead(); },
                                [&search] { search.keepConnection(); },
                                [this] { return m_closeGuard.canClose(); }});
    // A refused close leaves the program running, so the queue held above has to be released or
    // the tabs' boxes would go on waiting.
    if (!ahead.ask()) {
        m_controllerDeps.queue().release();
        return false;
    }
    // The queue stays held on this path, and ownership of the close object passes to the stopper,
    // whose answer becomes the result.
    return m_common.programStopper().tryClose(std::move(close));
}

} // namespace Ryn
