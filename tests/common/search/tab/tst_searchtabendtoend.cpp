// The search tab as the user meets it: clicks on the tab's widgets, over the
// real search context, engine and connection manager of the communication
// stack, with a stand and a gauge simulated on pseudo-terminals and a module
// simulated on loopback.
#include "app/communication/context/DeviceContext.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/search/CommunicationDepsContext.h"
#include "common/communication/records/IConnectionStateChangeDispatcher.h"
#include "common/communication/records/INetworkSettingsChangeNotifiable.h"
#include "common/communication/settingschange/dialog/NetworkSettingsChangeDialog.h"
#include "common/communication/stack/CommunicationStack.h"
#include "common/modules/TibboBaudChangeInfo.h"
#include "common/modules/UnreachableReasons.h"
#include "common/search/settings/SearchModeSettings.h"
#include "common/search/settings/SearchSettingsDialogRunner.h"
#include "common/search/tab/TabSearching.h"
#include "common/search/tab/TabSearchingController.h"
#include "common/search/tab/TabSearchingTrProvider.h"
#include "common/shell/messages/MessageBoxesAggregated.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PtyPair.h"
#include "tests/support/RecordingMessageBoxHandler.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/SimulatedStand.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/ScaledDeviceTimings.h"
#include "tests/support/modules/LoopbackModuleEnvironment.h"
#include "tests/support/modules/SimulatedTibboModule.h"
#include "tests/support/search/FixedPortLister.h"
#include "tests/support/search/ShortProbeReplies.h"

#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

using namespace Common::Communication;
using Common::TabSearching;

namespace {

// The upper limit for each wait on an asynchronous step. The waits return as soon as their
// condition holds, so a generous value costs time only when a test is about to fail.
const int kWaitMs = TestSupport::scaledMs(10000);

// One object fills both listener roles that the stack's constructor asks for, so Program passes it
// twice. The empty bodies are enough because the tests read the outcome from the search context
// and the widgets.
class Quiet : public IConnectionStateChangeDispatcher, public INetworkSettingsChangeNotifiable
{
public:
    void couldNotConnect(const DeviceConnectionInfo&) override {}
    void connected(const DeviceConnectionInfo&) override {}
    void connecting(const DeviceConnectionInfo&) override {}
    void disconnected(const DeviceConnectionInfo&, int) override {}
    void settingsChangeStarted() override {}
    void settingsChangeFinished() override {}
};

// The application's probes, waiting briefly for the devices that stay silent.
class ShortProbes : public ISearchUtilsCreatorCreator
{
public:
    ISearchUtilsCreator* createSearchUtilsCreator(ILogger& logger,
                                                  IInterfaceFactory& interfaces) override
    {
        return new Ryn::Communication::SearchUtilsCreator(interfaces, logger,
                                                          TestSupport::shortProbeReplies());
    }
};

// The program as its context builds it, around the search tab; torn down in
// its order: tab, thread, device context, the rest.
struct Program
{
    // The order matters: the port list and the baud rate are in place before a search can run, the
    // device context needs the stack's thread and services, and the tab needs a finished
    // controller. With only 115200 saved, the gauge is expected at that rate in the first test.
    Program()
    {
        ports.ports.append({stand.slavePath(), QString(), QStringLiteral("FTDI")});
        ports.ports.append({gauge.slavePath(), QString(), QStringLiteral("FTDI")});
        deps.baudRateSettings().save({115200});
        modes.load();
        // The scaled defaults are taken first and then tightened for the stand alone: a 300 ms
        // reply timeout before scaling and no resends, so that a stand command left without an
        // answer does not hold up a test.
        Ryn::DeviceContext::Timings timings = TestSupport::scaledDeviceTimings();
        timings.stand.replyTimeoutMs = TestSupport::scaledMs(300);
        timings.stand.resends = 0;
        device = std::make_unique<Ryn::DeviceContext>(
            Ryn::DeviceContext::Deps{stack.logger(), stack.thread(), stack.targetManager(),
                                     stack.infoGetters()},
            false, timings);
        // The controller keeps working with the runner, the messages and the stack, which are
        // members declared above it. The window is handed over as a callback that captures this,
        // so a Program must stay where it was built and must not be copied or moved.
        controller = std::make_unique<Common::TabSearchingController>(
            Common::TabSearchingController::Deps{runner, messages, stack.searchContext(),
                                                 stack.networkSettingsChanger(),
                                                 [this] { return &window; }});
        // The tab is owned twice over, by the unique_ptr and by its parent window. That works
        // because the destructor resets the tab first, and a deleted child widget takes itself off
        // its parent's list.
        tab = std::make_unique<TabSearching>(
            TabSearching::Deps{new TabSearchingTrProvider, *controller}, &window);
        // Simulated clicks need widgets that are laid out and visible, and the tests compute click
        // points from the geometry of the table's cells, so the window gets a fixed size and is
        // shown.
        window.resize(900, 600);
        window.show();
    }

    // Reverse member destruction alone would also drop the tab, the controller and then the device
    // context before the stack. The body is needed for the step in between: the thread that the
    // device context works with is stopped before that context goes away.
    ~Program()
    {
        tab.reset();
        controller.reset();
        stack.stopThread();
        device.reset();
    }

    const Common::Ui_TabSearching& ui() const { return tab->form(); }
    QAbstractItemModel* table() const { return ui().tableView->model(); }
    // A row or column outside the table gives an invalid index and so an empty string, not an
    // error. A check that a cell is empty therefore proves something only when the row is known to
    // exist.
    QString cell(int row, int column) const { return table()->index(row, column).data().toString(); }
    // Splitting an empty text still gives a list with one empty string, so last() has an element
    // to return even before the first log line.
    QStringList logLines() const { return ui().teDetails->toPlainText().split('\n'); }
    SearchContext& search() { return stack.searchContext(); }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The wait ends at once if no search is running, so it relies on the click having raised
    // isSearching() before it returns. True means only that no search is running now: a click
    // refused by a "No" in the question would give true as well.
    bool searchToTheEnd()
    {
        click(ui().searchButton);
        return QTest::qWaitFor([this] { return !search().isSearching(); }, kWaitMs);
    }

    // Finds the row by its Interface text, which starts with the port name and a space, as in
    // "ttyUSB0 (USB,115200)". Including the space keeps a port that ends in 1 from matching one
    // that ends in 12. The result is -1 when the port was not found, so callers check it before
    // using it as a row.
    int rowOf(const TestSupport::PtyPair& pty) const
    {
        const QString port = SerialConnectionInfo::normalizedPortName(pty.slavePath());
        for (int row = 0; row < table()->rowCount(); ++row) {
            if (cell(row, 1).startsWith(port + " "))
                return row;
        }
        return -1;
    }

    // The pairs come first because the simulators are built on them, and members are destroyed in
    // reverse, so each simulator is gone before its pseudo-terminal closes.
    TestSupport::PtyPair stand;
    TestSupport::PtyPair gauge;
    TestSupport::SimulatedStand simulatedStand{stand};
    TestSupport::SimulatedForceGauge simulatedGauge{gauge};
    TestSupport::SimulatedTibboModule tibbo{TestSupport::kModuleAddress};
    TestSupport::FixedPortLister ports;
    Ryn::CommunicationDepsContext deps;
    Common::SearchModeSettings modes;
    TibboBaudChangeInfo tibboBauds;
    Quiet quiet;
    ShortProbes probes;
    // The stack is built from the members above it, including the port number the simulated module
    // already has at this point. Moving it up would hand it objects that are not constructed yet,
    // and would let them die before it.
    CommunicationStack stack{quiet, probes, deps.searchInfo(), tibboBauds, modes, quiet, &ports,
                             TestSupport::loopbackModuleEnvironment(tibbo.port())};
    std::unique_ptr<Ryn::DeviceContext> device;
    // Plays the user at the message boxes: answer is the reply it gives, and questions grows by
    // one entry for each question asked.
    RecordingMessageBoxHandler handler;
    Common::MessageBoxesAggregated messages{handler};
    Common::SearchSettingsDialogRunner runner{messages, deps.baudRateSettings(), modes, false};
    // Declared before the controller and the tab, so it outlives both, and the controller's window
    // callback stays usable for as long as the controller exists.
    QWidget window;
    std::unique_ptr<Common::TabSearchingController> controller;
    std::unique_ptr<TabSearching> tab;
};

// The module as found through the PC interface 127.0.0.1/8, in server mode
// over UDP, which the PC cannot use.
DeviceConnectionInfo unreachableModule(const TestSupport::SimulatedTibboModule& tibbo)
{
    DevNetworkInterface iface;
    iface.setUdpPort(65535);
    iface.setDeviceIp(TestSupport::kModuleAddress);
    iface.setHostIp(TestSupport::kPcAddress);
    iface.setHostNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
    iface.setNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
    // The address is taken from the simulated module itself, so that the record and the module
    // answering on loopback are the same device.
    iface.setIntMac(tibbo.mac());
    iface.setTransportProtocol(1);
    iface.setPort(1001);
    iface.setValid();
    DeviceConnectionInfo found;
    found.connection = connectionInfoFromInterface(iface);
    found.module = iface;
    found.unreachableReasons = {WrongTransportProtocol};
    found.deviceTypeId = 1;
    return found;
}

} // namespace

// Each test builds its own Program, so no connection or table row carries over. What the tests do
// share is the settings store, which is emptied before each of them.
class TestSearchTabEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Signals that cross to the communication thread are queued, and Qt can queue only
        // argument types it knows by registration, so this comes before the first Program is
        // built.
        Ryn::Communication::Stand::registerStandProtocolMetaTypes();
        QVERIFY(m_settingsDir.isValid());
        // A default-constructed QSettings picks its file from the format, the path and the two
        // names set here. All of them must be set before the first such object, or the tests would
        // read and clear the real settings of the user running them.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Varnek"));
        QCoreApplication::setApplicationName(QStringLiteral("Varnek Morvane"));
    }

    // Runs before each test function and each data row, so baud rates saved by one test cannot
    // steer the search of the next.
    void init() { QSettings().clear(); }

    // Walks through a whole session on the gauge: search, connect, disconnect, connect again, then
    // a new search that is first refused and then allowed.
    void searchConnectDisconnectAndSearchAgain()
    {
        Program p;
        QVERIFY(p.searchToTheEnd());
        QCOMPARE(p.table()->rowCount(), 2);
        const int standRow = p.rowOf(p.stand);
        const int gaugeRow = p.rowOf(p.gauge);
        QVERIFY(standRow >= 0 && gaugeRow >= 0);
        // The Interface text closes with the baud rate at which the device answered, here the only
        // one the constructor saved.
        QVERIFY(p.cell(gaugeRow, 1).endsWith(",115200)"));
        QVERIFY(!p.cell(standRow, 2).isEmpty());
        QCOMPARE(p.logLines().last(), QStringLiteral("Search finished"));
        QCOMPARE(p.ui().pbSearching->value(), 100);

        // Selecting a row is what arms the button: the state becomes 1, in which a click means
        // connecting to the selected row.
        p.ui().tableView->selectRow(gaugeRow);
        QCOMPARE(p.tab->connectionButtonState(), 1);
        p.click(p.ui().connectButton);
        QTRY_VERIFY_WITH_TIMEOUT(p.search().isConnected(), kWaitMs);
        QCOMPARE(p.cell(gaugeRow, 0), QStringLiteral("CON"));
        QCOMPARE(p.ui().connectButton->text(), QStringLiteral("Disconnect"));
        QVERIFY(p.ui().connectButton->property("disco").toBool());

        p.click(p.ui().connectButton);
        // Both conditions are needed, since isConnected() is also false while a connection is
        // still being made or given up.
        QTRY_VERIFY_WITH_TIMEOUT(!p.search().isConnected() && !p.search().isConnectionInProgress(),
                                 kWaitMs);
        QCOMPARE(p.cell(gaugeRow, 0), QString());
        QCOMPARE(p.ui().connectButton->text(), QStringLiteral("Connect"));

        // Connected again, a new search asks first; "No" keeps the device.
        p.click(p.ui().connectButton);
        // The row was not selected again, so this also shows that the selection survived
        // connecting and disconnecting.
        QTRY_VERIFY_WITH_TIMEOUT(p.search().isConnected(), kWaitMs);
        p.handler.answer = false;
        p.click(p.ui().searchButton);
        // The list holds exactly one entry, which also proves that the first search, made with
        // nothing connected, asked no question.
        QCOMPARE(p.handler.questions, QList<bool>({true}));
        QVERIFY(!p.search().isSearching());
        QVERIFY(p.search().isConnected());
        p.handler.answer = true;
        QVERIFY(p.searchToTheEnd());
        QCOMPARE(p.handler.questions.size(), 2);
        QVERIFY(!p.search().isConnected());
        // Two rows and not four: the new search replaces the earlier results instead of adding to
        // them.
        QCOMPARE(p.table()->rowCount(), 2);
    }

    // Stopped while the ports are probed, the search ends early; stopped
    // while the connected device is still being let go, it never starts.
    void stopMidSearch()
    {
        Program p;
        // The gauge leaves this command unanswered, so its probe has to run into a timeout, which
        // keeps the search going long enough to be stopped.
        p.simulatedGauge.mute("SW9");
        p.click(p.ui().searchButton);
        QTRY_VERIFY_WITH_TIMEOUT(p.ui().pbSearching->value() > 0, kWaitMs);
        // Stopped early, the search may have found nothing yet.
        QString notice;
        // A modal dialog would run its own event loop and hold up the test until someone closes
        // it. The timer keeps firing inside that loop, notes the dialog's name and accepts it, so
        // it has to be running before the stop is clicked.
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&notice] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                notice = dialog->objectName();
                dialog->accept();
            }
        });
        closer.start();
        p.click(p.ui().stopButton);
        QVERIFY(!p.ui().stopButton->isEnabled());
        QCOMPARE(p.logLines().last(), QStringLiteral("Stop requested, stopping search procedure..."));
        QTRY_VERIFY_WITH_TIMEOUT(!p.search().isSearching(), kWaitMs);
        // The log line gets its own wait, so the test does not depend on it being written at the
        // same moment as isSearching() falls.
        QTRY_COMPARE_WITH_TIMEOUT(p.logLines().last(), QStringLiteral("Search finished"), kWaitMs);
        closer.stop();
        QVERIFY(p.ui().searchButton->isEnabled());
        // Both outcomes are right, depending on whether a device was found before the stop. A
        // dialog with another name fails the test.
        QVERIFY(notice.isEmpty() || notice == QStringLiteral("NoDeviceDialog"));
    }

    // Connected, a search first lets the device go; a stop meanwhile holds,
    // and the engine never runs: the rows stay.
    void stopBeforeTheSearchStarts()
    {
        Program p;
        QVERIFY(p.searchToTheEnd());
        QCOMPARE(p.table()->rowCount(), 2);
        p.ui().tableView->selectRow(p.rowOf(p.stand));
        p.click(p.ui().connectButton);
        QTRY_VERIFY_WITH_TIMEOUT(p.search().isConnected(), kWaitMs);
        // With a device connected this click asks first. The answer is left at the handler's
        // default, which has to be yes for the next check to hold.
        p.click(p.ui().searchButton);
        // The context already counts as searching while the device is being let go, which is what
        // makes a stop at this point possible.
        QVERIFY(p.search().isSearching());
        p.click(p.ui().stopButton);
        QTRY_VERIFY_WITH_TIMEOUT(!p.search().isSearching(), kWaitMs);
        QVERIFY(!p.search().isConnected());
        QCOMPARE(p.table()->rowCount(), 2);
        // The whole log is compared, not just its end. The lines of the first search are gone, and
        // between the stop and the finish nothing was logged by a search engine.
        QCOMPARE(p.logLines(), QStringList({"Stop requested, stopping search procedure...",
                                            "Search finished"}));
    }

    void settingsSavedInTheDialogRuleTheNextSearch()
    {
        Program p;
        // The callback is set up before the action is triggered, because trigger() does not return
        // until the modal dialog has closed.
        whenModal([](QWidget* dialog) {
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("baudListWidget"));
            for (int row = 0; row < list->count(); ++row)
                list->item(row)->setCheckState(list->item(row)->text() == "19200" ? Qt::Checked
                                                                                  : Qt::Unchecked);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("saveButton")),
                              Qt::LeftButton);
        });
        p.tab->iconAction(TabSearching::SettingsAction)->action()->trigger();
        // Each rate is stored with a semicolon after it, so a single one gives "19200;". The
        // constructor had saved 115200, so this value can only come from the dialog.
        QCOMPARE(QSettings().value(QStringLiteral("SearchBaudrates/values")).toString(),
                 QStringLiteral("19200;"));
        QVERIFY(p.searchToTheEnd());
        QCOMPARE(p.table()->rowCount(), 2);
        // The order of the two devices does not matter here, so the rows are checked by number and
        // not looked up by port.
        QVERIFY(p.cell(0, 1).endsWith(",19200)"));
        QVERIFY(p.cell(1, 1).endsWith(",19200)"));
    }

    // A found device is picked by a double click or by Enter on its row:
    // the connected one's row keeps it, another asks before it is let go.
    void pickingADeviceWhileConnected_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("double click") << false;
        QTest::newRow("Enter") << true;
    }

    void pickingADeviceWhileConnected()
    {
        QFETCH(bool, byKey);
        Program p;
        QVERIFY(p.searchToTheEnd());
        const int standRow = p.rowOf(p.stand);
        const int gaugeRow = p.rowOf(p.gauge);
        QVERIFY(standRow >= 0 && gaugeRow >= 0);
        QTableView* view = p.ui().tableView;
        // Enter goes to the view that has focus and acts on its current cell, so both are set
        // first. For the mouse, visualRect() gives viewport coordinates, so the events go to the
        // viewport, with a single click before the double click as a real mouse would send them.
        auto pick = [&](int row) {
            const QModelIndex cell = p.table()->index(row, 1);
            if (byKey) {
                view->setFocus();
                view->setCurrentIndex(cell);
                QTest::keyClick(view, Qt::Key_Return);
            } else {
                const QPoint at = view->visualRect(cell).center();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
            }
        };
        pick(standRow);
        QTRY_VERIFY_WITH_TIMEOUT(p.search().isConnected(), kWaitMs);
        QCOMPARE(p.cell(standRow, 0), QStringLiteral("CON"));
        QVERIFY(p.handler.questions.isEmpty());

        // Its own row: nothing but a keep-alive reaches the stand, it stays connected.
        auto commands = [&] {
            // Counts the lines the stand received apart from the echo requests. Those arrive with
            // the passing of time and not because of a click, so counting them would make the
            // comparisons below depend on timing.
            int count = 0;
            for (const auto& line : p.simulatedStand.receivedLines())
                count += line.data.startsWith("GetEcho") ? 0 : 1;
            return count;
        };
        const int heard = commands();
        pick(standRow);
        // That nothing happens cannot be polled for, so the test waits a fixed time in which an
        // unwanted reconnect would show up.
        QTest::qWait(TestSupport::scaledMs(300));
        QVERIFY(p.handler.questions.isEmpty());
        QVERIFY(p.search().isConnected());
        QCOMPARE(p.cell(standRow, 0), QStringLiteral("CON"));
        QCOMPARE(commands(), heard);

        // Another device: asked first; No keeps the stand.
        p.handler.answer = false;
        pick(gaugeRow);
        QCOMPARE(p.handler.questions, QList<bool>({true}));
        QTest::qWait(TestSupport::scaledMs(300));
        QVERIFY(p.search().isConnected());
        QCOMPARE(p.cell(standRow, 0), QStringLiteral("CON"));
        QCOMPARE(commands(), heard);

        p.handler.answer = true;
        pick(gaugeRow);
        QCOMPARE(p.handler.questions.size(), 2);
        // The gauge's mark is awaited before isConnected(), which could still be true from the
        // stand's connection and would end the wait too early.
        QTRY_COMPARE_WITH_TIMEOUT(p.cell(gaugeRow, 0), QStringLiteral("CON"), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(p.search().isConnected(), kWaitMs);
        QCOMPARE(p.cell(standRow, 0), QString());
    }

    void unreachableModuleGoesThroughTheDialogsToTheModule()
    {
        Program p;
        QVERIFY(p.tibbo.listenOnBroadcast(TestSupport::kBroadcastStandIn));
        const DeviceConnectionInfo module = unreachableModule(p.tibbo);
        // The record goes straight into the result storage without a search. The table follows the
        // storage, so the module shows up as row 0.
        p.search().resultStorage().addItem(module);
        QCOMPARE(p.cell(0, 2), QStringLiteral("Not reachable!"));

        QStringList steps;
        // Two dialogs follow each other, so two callbacks are nested. The inner one must be
        // registered before the apply button is clicked, since that click opens the second dialog
        // and returns only after it has closed.
        whenModal([&](QWidget* why) {
            auto* apply = why->findChild<QPushButton*>(QStringLiteral("pbApply"));
            QVERIFY(QTest::qWaitFor([apply] { return apply->isEnabled(); }, kWaitMs));
            whenModal([&](QWidget* shown) {
                auto* change = qobject_cast<Common::NetworkSettingsChangeDialog*>(shown);
                QVERIFY(change);
                QVERIFY(QTest::qWaitFor([change] { return !change->isBusy(); }, kWaitMs));
                // The texts are copied once the change is no longer busy and before the dialog
                // closes, because they belong to a dialog that may be gone when the test goes on.
                steps = change->stepTexts();
                change->close();
            });
            apply->click();
        });
        QTableView* view = p.ui().tableView;
        const QPoint at = view->visualRect(p.table()->index(0, 1)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);

        // Only the fixed beginning of the first step is compared, not the result after the dash.
        // With no steps at all, value(0) gives an empty string and the check fails cleanly, with
        // the list printed as the message.
        QVERIFY2(steps.value(0).startsWith(QStringLiteral("1. Changing device's network settings - ")),
                 qPrintable(steps.join('|')));
        QVERIFY(!p.tibbo.requests().isEmpty());
        // Closing the dialog does not have to mean that the controller is done, so the end of the
        // change is awaited before the storage is looked at and the Program is torn down.
        QTRY_VERIFY_WITH_TIMEOUT(!p.controller->isModuleChangeRunning(), kWaitMs);
        QVERIFY(p.search().resultStorage().itemAt(0).has_value());
    }

private:
    // The directory is removed together with the test object, so the settings file exists for the
    // whole run and leaves nothing behind.
    QTemporaryDir m_settingsDir;
};

QTEST_MAIN(TestSearchTabEndToEnd)
#include "tst_searchtabendtoend.moc"
