/*
 * Drives the search tab through its real widgets, controller and search context, while the engine,
 * the connection manager and the network settings changer are scripted doubles. The doubles record
 * what they are asked and send no reports, so a test plays their part: it emits the engine's
 * signals or calls the context's connection callbacks, then checks the widgets and the recorded
 * calls. A search waits for a disconnection before the engine starts, so finishDisconnection() has
 * to come before any engine report. Handlers for modal dialogs are registered before the step that
 * opens the dialog.
 */
#include "common/communication/connection/IConnectionManager.h"
#include "common/communication/settingschange/IONetworkSettingsChanger.h"
#include "common/communication/settingschange/dialog/NetworkSettingsChangeDialog.h"
#include "common/modules/IAddressProber.h"
#include "common/modules/UnreachableReasons.h"
#include "common/modules/dialogs/DialogWhyUnreachable.h"
#include "common/search/ISearchInfo.h"
#include "common/search/ISearchModeSettings.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/context/SearchContext.h"
#include "common/search/dialogs/NoDeviceDialog.h"
#include "common/search/engine/SearchEngineInterface.h"
#include "common/search/settings/ISearchSettingsDialogRunner.h"
#include "common/search/tab/TabSearching.h"
#include "common/search/tab/TabSearchingController.h"
#include "common/search/tab/TabSearchingTrProvider.h"
#include "common/shell/messages/MessageBoxesAggregated.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/RecordingMessageBoxHandler.h"
#include "tests/support/TimeFactor.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace Common::Communication;
using Common::TabSearching;

namespace {

// These two lines tell apart why a search was ended early; stopOrConnectBeforeTheEngineRuns()
// expects one of them as the last log line until the search has finished.
const QString kStopLine = QStringLiteral("Stop requested, stopping search procedure...");
const QString kConnectLine = QStringLiteral("Connection requested, stopping search procedure...");

// Notes that it was started or stopped and ignores the arguments. It emits nothing itself, so a
// search stays open until the test emits searchingFinished().
class ScriptedEngine : public SearchEngineInterface
{
public:
    void startSearch(bool, bool, bool, QHostAddress, int) override { calls << "start"; }
    void stopSearch() override { calls << "stop"; }
    QStringList calls;
};

// Accepts every request without changing any connection state. The context learns of a connection
// or its end only when the test calls its callbacks, which lets a test look at the moment between
// a request and its outcome.
class ScriptedManager : public IConnectionManager
{
public:
    bool requestConnect(const ConnectionInfo& connection, int id) override
    {
        // The id is the item's device type, not its row: found("ttyUSB0", 1) in row 0 is recorded
        // as "connect(ttyUSB0 (9600),1)".
        calls << QStringLiteral("connect(%1,%2)").arg(connection.toString()).arg(id);
        return true;
    }
    bool requestDisconnect() override
    {
        calls << "disconnect";
        return true;
    }
    int connectedTargetId() const override { return 0; }
    QStringList calls;
};

// Implements both interfaces so that Bench can pass the same object twice to the context. Only
// serial search at 9600 baud is on offer, for device types 0 and 1.
class SerialOnly : public ISearchInfo, public ISearchModeSettings
{
public:
    QVector<int> baudRates() const override { return {9600}; }
    SearchFlags searchFlags() const override { return {}; }
    QVector<int> deviceTypes() const override { return {0, 1}; }
    int networkProbeType() const override { return -1; }
    bool stopsAtFound(int) const override { return true; }
    bool typesOuter() const override { return false; }
    bool network() const override { return false; }
    bool serial() const override { return true; }
};

// Accepts a change and leaves it running: it ends only when the test emits finished(). Until then
// the controller has to refuse a new search.
class ScriptedChanger : public IONetworkSettingsChanger
{
public:
    bool start(const DevNetworkInterface& oldIface, const DevNetworkInterface& newIface,
               Common::INetworkSettingsDialog* dialog, bool connected) override
    {
        // The flag is written as a digit, so a change made with no device connected ends in ",0)".
        calls << QStringLiteral("start(%1>%2,%3)")
                     .arg(oldIface.deviceIp().toString(), newIface.deviceIp().toString())
                     .arg(connected);
        // Kept so that the test can check that the changer was handed the very dialog the user
        // sees.
        shownOn = dialog;
        return true;
    }
    QStringList calls;
    Common::INetworkSettingsDialog* shownOn = nullptr;
};

class CountingRunner : public Common::ISearchSettingsDialogRunner
{
public:
    void run() override { ++runs; }
    int runs = 0;
};

// Every address is free at once.
class FreeProber : public IAddressProber
{
public:
    void probe(quint32, Done done) override
    {
        // The answer comes on a later turn of the event loop, never from inside probe(), so
        // whoever needs the verdict has to let events run first.
        QTimer::singleShot(0, [done] { done(Verdict::Free); });
    }
};

// The type id matters to the tests because it comes back as the second argument of the recorded
// connection request.
DeviceConnectionInfo found(const QString& port, int typeId)
{
    DeviceConnectionInfo item;
    item.connection = ConnectionInfo(SerialConnectionInfo(port));
    item.device.model = port.toUpper();
    item.deviceTypeId = typeId;
    return item;
}

// A module at 10.0.0.7 found through the PC interface 192.168.1.37/24.
DeviceConnectionInfo unreachableModule()
{
    DevNetworkInterface iface;
    iface.setUdpPort(65535);
    iface.setDeviceIp(QHostAddress(QStringLiteral("10.0.0.7")));
    iface.setNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
    iface.setHostIp(QHostAddress(QStringLiteral("192.168.1.37")));
    iface.setHostNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    iface.setValid();
    DeviceConnectionInfo item;
    item.connection = connectionInfoFromInterface(iface);
    item.module = iface;
    item.unreachableReasons = {StaticAddressOutsideSubnet};
    item.deviceTypeId = 0;
    return item;
}

// The search tab over its controller and a real search context; the engine
// and the connection manager are scripted, their reports sent by the test.
struct Bench
{
    // The tab has to be shown, since the tests send it real mouse and key events and work out
    // click positions from the laid-out table.
    Bench()
    {
        window.resize(800, 600);
        tab.show();
    }

    QString log() const { return tab.form().teDetails->toPlainText(); }
    QStringList logLines() const { return log().split('\n'); }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void select(int row) { tab.form().tableView->selectRow(row); }
    // The plain click makes the cell the pressed one, as an item view takes a double click only on
    // the index pressed before it. Both events go to the viewport because visualRect() is given in
    // its coordinates.
    void doubleClick(int row)
    {
        QTableView* view = tab.form().tableView;
        const QPoint at = view->visualRect(view->model()->index(row, 1)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    // Reports that the old device has been let go. A search that waits for this starts the engine
    // now, or ends at once if a stop or a connection was asked for meanwhile.
    void finishDisconnection() { context.onDisconnectionFinished(); }
    // Puts the context into the connected state without going through the manager, so
    // manager.calls stays untouched. The row must already be in the storage, as its item supplies
    // the connection that is reported.
    void connected(int row)
    {
        const auto item = storage.itemAt(row);
        context.nonConnectingTo();
        context.nonConnection(QVariant::fromValue(item->connection), QVariant());
    }

    // Members are built in this order and destroyed in reverse. The context needs the doubles and
    // the storage, the controller needs the context, and the tab needs the controller, so keep
    // each one after those it uses.
    SerialOnly info;
    ScriptedEngine engine;
    ScriptedManager manager;
    SearchResultStorage storage;
    SearchContext context{{info, info, engine, manager, storage}};
    RecordingMessageBoxHandler handler;
    Common::MessageBoxesAggregated messages{handler};
    ScriptedChanger changer;
    CountingRunner runner;
    FreeProber prober;
    QWidget window;
    // The lambda hands out the window that dialogs get as their parent;
    // emptySearchShowsTheNoDeviceNotice() checks it. It captures this, so a Bench must stay where
    // it was built.
    Common::TabSearchingController controller{
        {runner, messages, context, changer, [this] { return &window; }, &prober}};
    TabSearching tab{{new TabSearchingTrProvider, controller}};
};

} // namespace

// Each test function builds its own Bench, so no state passes from one to another. A slot ending
// in _data supplies the rows for the slot with the same name before the suffix.
class TestTabSearchingController : public QObject
{
    Q_OBJECT

private slots:
    void searchRunsAfterTheDisconnection()
    {
        Bench b;
        QCOMPARE(b.tab.form().tableView->model()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("S/N"));
        b.click(b.tab.form().searchButton);
        // The disconnection is requested even though nothing is connected. The search already
        // counts as begun, so Stop is enabled while the engine has not been called.
        QCOMPARE(b.manager.calls, QStringList({"disconnect"}));
        QVERIFY(b.tab.form().stopButton->isEnabled());
        QVERIFY(b.engine.calls.isEmpty());
        b.finishDisconnection();
        QCOMPARE(b.engine.calls, QStringList({"start"}));

        emit b.engine.newLogLine(QStringLiteral("Searching ttyUSB0"));
        emit b.engine.progressChanged(50);
        emit b.engine.newDeviceFound(QVariant::fromValue(found("ttyUSB0", 1)));
        QCOMPARE(b.tab.form().pbSearching->value(), 50);
        QCOMPARE(b.tab.form().tableView->model()->rowCount(), 1);
        // Nothing to act on until a row is chosen.
        QCOMPARE(b.tab.connectionButtonState(), 0);
        emit b.engine.searchingFinished();
        QCOMPARE(b.logLines(), QStringList({"Searching ttyUSB0", "Search finished"}));
        QVERIFY(!b.tab.form().stopButton->isEnabled());
        // The engine reported no more than 50, so it is the end of the search that fills the bar.
        QCOMPARE(b.tab.form().pbSearching->value(), 100);

        b.select(0);
        // The button state is 0 with nothing to act on, 1 when a click would connect and 2 when it
        // would disconnect. It drops back to 0 between the request and the report of the
        // connection.
        QCOMPARE(b.tab.connectionButtonState(), 1);
        b.click(b.tab.form().connectButton);
        QCOMPARE(b.manager.calls.last(), QStringLiteral("connect(ttyUSB0 (9600),1)"));
        QCOMPARE(b.tab.connectionButtonState(), 0);
        b.connected(0);
        QCOMPARE(b.tab.connectionButtonState(), 2);
        QCOMPARE(b.tab.form().connectButton->text(), QStringLiteral("Disconnect"));
        QCOMPARE(b.tab.form().tableView->model()->index(0, 0).data().toString(),
                 QStringLiteral("CON"));
        b.click(b.tab.form().connectButton);
        QCOMPARE(b.manager.calls.last(), QStringLiteral("disconnect"));
        // The scripted manager only noted the request, so the end of the connection is reported by
        // hand; this is what clears the CON mark from the row.
        b.context.nonDisconnection(QVariant::fromValue(b.storage.itemAt(0)->connection));
        QCOMPARE(b.tab.form().tableView->model()->index(0, 0).data().toString(), QString());
    }

    void emptySearchShowsTheNoDeviceNotice()
    {
        Bench b;
        b.click(b.tab.form().searchButton);
        b.finishDisconnection();
        QString shown;
        QWidget* parent = nullptr;
        // Registered first because the dialog opens inside the emission below, which returns only
        // once the dialog is closed. Without accept() the test would hang there.
        whenModal([&](QWidget* modal) {
            shown = modal->metaObject()->className();
            parent = modal->parentWidget();
            static_cast<QDialog*>(modal)->accept();
        });
        emit b.engine.searchingFinished();
        QCOMPARE(shown, QStringLiteral("Common::NoDeviceDialog"));
        QCOMPARE(parent, &b.window);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // A stop or a connection asked for while the connected device is still
    // being let go holds: the engine is never started and the search ends.
    void stopOrConnectBeforeTheEngineRuns_data()
    {
        // The two flags span four cases: whether the search is ended by Stop or by picking a
        // device, and whether the old device has already been let go by then.
        QTest::addColumn<bool>("connect");
        QTest::addColumn<bool>("engineRunning");
        QTest::newRow("stop, disconnecting") << false << false;
        QTest::newRow("connect, disconnecting") << true << false;
        QTest::newRow("stop, searching") << false << true;
        QTest::newRow("connect, searching") << true << true;
    }

    void stopOrConnectBeforeTheEngineRuns()
    {
        QFETCH(bool, connect);
        QFETCH(bool, engineRunning);
        Bench b;
        b.storage.addItem(found("ttyUSB0", 0));
        b.storage.addItem(found("ttyUSB1", 1));
        // With a device connected, the search click has to ask before it goes on, hence the answer
        // set beforehand and the one question expected after it.
        b.connected(0);
        b.handler.answer = true;
        b.click(b.tab.form().searchButton);
        QCOMPARE(b.handler.questions, QList<bool>({true}));
        if (engineRunning) {
            b.finishDisconnection();
            // The engine reports both devices again, so row 1 is a result of this search. In the
            // disconnecting cases row 1 is still the item stored before the search.
            emit b.engine.newDeviceFound(QVariant::fromValue(found("ttyUSB0", 0)));
            emit b.engine.newDeviceFound(QVariant::fromValue(found("ttyUSB1", 1)));
        }
        // Drops the disconnection requested by the search click, so that the lists compared below
        // hold only what the stop or the connection caused.
        b.manager.calls.clear();
        if (connect) {
            // The button has nothing to act on while the device is let go,
            // so the user double-clicks the row.
            b.doubleClick(1);
            QCOMPARE(b.tab.connectionButtonState(), 0);
            QVERIFY(b.controller.hasPendingConnection());
        } else {
            b.click(b.tab.form().stopButton);
        }
        QVERIFY(!b.tab.form().stopButton->isEnabled());
        QCOMPARE(b.logLines().last(), connect ? kConnectLine : kStopLine);
        // The connection is only remembered for now. It goes to the manager after the search has
        // ended, which is why the same list is compared again at the end.
        QCOMPARE(b.manager.calls, QStringList());

        if (engineRunning) {
            // A running engine is told to stop at once, but the search lasts until the engine
            // itself reports its end.
            QCOMPARE(b.engine.calls, QStringList({"start", "stop"}));
            emit b.engine.searchingFinished();
        } else {
            b.finishDisconnection();
            QCOMPARE(b.engine.calls, QStringList());
        }
        QVERIFY(!b.context.isSearching());
        QCOMPARE(b.logLines().last(), QStringLiteral("Search finished"));
        QVERIFY(b.tab.form().searchButton->isEnabled());
        QCOMPARE(b.manager.calls,
                 connect ? QStringList({"connect(ttyUSB1 (9600),1)"}) : QStringList());
        QVERIFY(!b.controller.hasPendingConnection());
    }

    void searchWhileConnectedAsksFirst()
    {
        Bench b;
        b.storage.addItem(found("ttyUSB0", 0));
        b.connected(0);
        // Answering No must leave everything as it was: no disconnection is requested and the
        // search button stays usable.
        b.handler.answer = false;
        b.click(b.tab.form().searchButton);
        QCOMPARE(b.handler.requests.size(), 1);
        QCOMPARE(b.handler.requests.first().text,
                 QStringLiteral("The program is already connected to a device.\nNew search will "
                                "cause disconnection.\n\nAre you sure you want to proceed?"));
        QVERIFY(b.manager.calls.isEmpty());
        QVERIFY(b.tab.form().searchButton->isEnabled());
        QVERIFY(!b.context.isSearching());
    }

    void pickingAFoundDevice_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("calls");
        // Switching devices is a single connection request. No separate "disconnect" is expected
        // before it, even with another device connected.
        const QStringList switched{"connect(ttyUSB1 (9600),1)"};
        QTest::newRow("nothing connected: connects")
            << false << 1 << false << true << false << switched;
        QTest::newRow("nothing connected, Enter: connects")
            << false << 1 << true << true << false << switched;
        QTest::newRow("another device: asks, Yes switches")
            << true << 1 << false << true << true << switched;
        QTest::newRow("another device: asks, No keeps the device")
            << true << 1 << false << false << true << QStringList();
        QTest::newRow("another device, Enter: asks, No keeps the device")
            << true << 1 << true << false << true << QStringList();
        QTest::newRow("another device, Enter: asks, Yes switches")
            << true << 1 << true << true << true << switched;
        QTest::newRow("the connected device: nothing")
            << true << 0 << false << true << false << QStringList();
        QTest::newRow("the connected device, Enter: nothing")
            << true << 0 << true << true << false << QStringList();
    }

    void pickingAFoundDevice()
    {
        QFETCH(bool, connected);
        QFETCH(int, row);
        QFETCH(bool, byKey);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(QStringList, calls);
        Bench b;
        b.storage.addItem(found("ttyUSB0", 0));
        b.storage.addItem(found("ttyUSB1", 1));
        if (connected)
            b.connected(0);
        b.handler.answer = answer;
        if (byKey) {
            QTableView* view = b.tab.form().tableView;
            // Return acts on the current cell, so the row is made current first; a click would
            // bring mouse handling into the keyboard case.
            view->setCurrentIndex(view->model()->index(row, 1));
            QTest::keyClick(view, Qt::Key_Return);
        } else {
            b.doubleClick(row);
        }
        QCOMPARE(b.handler.requests.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(b.handler.requests.first().text,
                     QStringLiteral("The program is already connected to a device.\nConnecting "
                                    "to another device will cause disconnection.\n\nAre you sure "
                                    "you want to proceed?"));
        QCOMPARE(b.manager.calls, calls);
        // Asking for another connection already ends the connected state, although the manager has
        // confirmed nothing. In "Yes switches" calls has one entry, so false is expected; in "No
        // keeps the device" it is empty, so true is.
        QCOMPARE(b.context.isConnected(), connected && calls.isEmpty());
    }

    void settingsGoThroughTheRunner()
    {
        Bench b;
        b.tab.iconAction(TabSearching::SettingsAction)->action()->trigger();
        QCOMPARE(b.runner.runs, 1);
    }

    void unreachableModuleOpensTheDialogsOnlyWhenIdle()
    {
        Bench b;
        b.storage.addItem(found("ttyUSB0", 0));
        b.storage.addItem(unreachableModule());
        b.connected(0);
        // While another device is connected, picking the unreachable module opens no dialog and
        // requests no connection.
        b.controller.connectClicked(1);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(b.manager.calls, QStringList({}));

        b.context.nonDisconnection(QVariant::fromValue(b.storage.itemAt(0)->connection));
        QStringList seen;
        whenModal([&](QWidget* why) {
            seen << why->metaObject()->className();
            auto* apply = why->findChild<QPushButton*>(QStringLiteral("pbApply"));
            // The button is enabled only after the prober's verdict, which needs a turn of the
            // event loop, so the handler waits instead of clicking right away.
            QVERIFY(QTest::qWaitFor([apply] { return apply->isEnabled(); }, TestSupport::scaledMs(2000)));
            // The second handler has to be in place before the click on Apply, because that click
            // leads to the next dialog.
            whenModal([&](QWidget* change) {
                seen << change->metaObject()->className();
                // The changer holds the dialog as an INetworkSettingsDialog pointer, so the dialog
                // is converted to that base before the two addresses are compared.
                QCOMPARE(static_cast<Common::INetworkSettingsDialog*>(
                             qobject_cast<Common::NetworkSettingsChangeDialog*>(change)),
                         b.changer.shownOn);
                // A search cannot start while the change runs.
                b.click(b.tab.form().searchButton);
                QVERIFY(!b.context.isSearching());
                qobject_cast<Common::NetworkSettingsChangeDialog*>(change)->setFinished();
                change->close();
            });
            apply->click();
        });
        b.controller.connectClicked(1);
        QCOMPARE(seen, QStringList({"Common::DialogWhyUnreachable",
                                    "Common::NetworkSettingsChangeDialog"}));
        QCOMPARE(b.changer.calls.size(), 1);
        // Only the start of the new address is compared, since the last number is picked while the
        // dialog is open; the subnet must be that of the PC interface.
        QVERIFY(b.changer.calls.first().startsWith("start(10.0.0.7>192.168.1."));
        QVERIFY(b.changer.calls.first().endsWith(",0)"));
        QVERIFY(b.manager.calls.isEmpty());
        // Closing the dialog does not end the change. The controller stays busy until the changer
        // emits finished(), and a failed result releases it just as well.
        QVERIFY(b.controller.isModuleChangeRunning());
        b.click(b.tab.form().searchButton);
        QVERIFY(!b.context.isSearching());
        emit b.changer.finished(false);
        QVERIFY(!b.controller.isModuleChangeRunning());
        b.click(b.tab.form().searchButton);
        // The context counts as searching from the click on, although the disconnection is still
        // awaited and the engine has not been started.
        QVERIFY(b.context.isSearching());
        // Not while a search runs.
        b.controller.connectClicked(1);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

// The tests use widgets, so this main creates a full QApplication.
QTEST_MAIN(TestTabSearchingController)
#include "tst_tabsearchingcontroller.moc"
