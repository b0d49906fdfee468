/*
 * Takes a change of network settings from start to end over loopback. The write goes to a
 * simulated module, while the connection manager is a fake that notes requests and reports no
 * outcome. The tests therefore play the manager's part: they wait for a request and then call
 * onConnection, onConnectingFail or onDisconnectionFinished on the changer. Bench ties these
 * objects together, and results are read from the dialog's steps and summary, the finished signal
 * and the calls kept by Recorder.
 */
#include "common/communication/connection/IConnectionManager.h"
#include "common/communication/connection/INetworkInterfaceUpdatable.h"
#include "common/communication/log/Logger.h"
#include "common/communication/records/INetworkSettingsChangeNotifiable.h"
#include "common/communication/settingschange/NetworkSettingsChanger.h"
#include "common/communication/settingschange/dialog/NetworkSettingsChangeDialog.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/modules/LoopbackModuleEnvironment.h"
#include "tests/support/modules/SimulatedTibboModule.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Common::Communication;
using Common::NetworkSettingsChangeDialog;

namespace {

// The tests wait for the request text "connect(1)", which holds this number, so the two have to
// change together.
constexpr int kOption = 1;

// Returns its accept flags at once and does nothing more, so a change stays in its current state
// until the test calls the changer.
class ScriptedManager : public IConnectionManager
{
public:
    bool requestConnect(const ConnectionInfo& connection, int targetId) override
    {
        // Kept even when the request is refused, so a test can inspect what was asked for.
        requested = connection;
        requests << QStringLiteral("connect(%1)").arg(targetId);
        return acceptConnect;
    }
    bool requestDisconnect() override
    {
        requests << QStringLiteral("disconnect");
        return acceptDisconnect;
    }
    int connectedTargetId() const override { return kOption; }

    QStringList requests;
    ConnectionInfo requested;
    bool acceptConnect = true;
    bool acceptDisconnect = true;
};

// Implements both interfaces in one object so that their calls land in a single list and their
// order relative to one another can be checked.
class Recorder : public INetworkSettingsChangeNotifiable, public INetworkInterfaceUpdatable
{
public:
    void settingsChangeStarted() override { calls << "started"; }
    void settingsChangeFinished() override { calls << "finished"; }
    void onNetworkInterfaceUpdated(const ConnectionInfo& known,
                                   const DevNetworkInterface& newIface) override
    {
        calls << "updated:" + known.toString() + ">" + connectionInfoFromInterface(newIface).toString();
    }
    QStringList calls;
};

// A Tibbo module found at 127.0.0.2 through the PC interface 127.0.0.1/8,
// in server mode.
DevNetworkInterface foundModule(quint64 mac)
{
    DevNetworkInterface iface;
    iface.setUdpPort(65535);
    iface.setDeviceIp(TestSupport::kModuleAddress);
    iface.setHostIp(TestSupport::kPcAddress);
    iface.setHostNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
    iface.setIntMac(mac);
    iface.setValid();
    return iface;
}

// Client mode towards the PC on port 1001, which the simulator reads back equal.
DevNetworkInterface clientMode(DevNetworkInterface iface)
{
    iface.setRoutingMode(1);
    iface.setRemoteIp(TestSupport::kPcAddress);
    iface.setPort(1001);
    iface.setNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
    iface.setGateway(QHostAddress(QStringLiteral("127.0.0.1")));
    iface.setBaudRate(115200);
    return iface;
}

struct Bench
{
    Bench()
    {
        tibbo.listenOnBroadcast(TestSupport::kBroadcastStandIn);
        // The constructor takes the recorder for the started and finished calls; the update of the
        // found-device record needs this separate registration.
        changer.setInterfaceUpdatable(&recorder);
    }

    bool waitForConnectRequest()
    {
        // Waiting runs the event loop, which the exchange with the simulated module needs to make
        // progress. The limit is scaled for slow machines, and the wait ends as soon as the
        // request appears.
        return QTest::qWaitFor([&] { return manager.requests.contains("connect(1)"); }, TestSupport::scaledMs(5000));
    }

    bool waitForFinish()
    {
        return QTest::qWaitFor([&] { return !finished.isEmpty(); }, TestSupport::scaledMs(5000));
    }

    // Wraps the last connection asked for, in the form onConnection() takes. Before a connect
    // request it holds a default ConnectionInfo.
    QVariant requested() const { return QVariant::fromValue(manager.requested); }

    // Members are built in this order and destroyed in reverse. The changer is built from the
    // recorder, manager, logger and the module's port, and the spy from the changer, so these must
    // stay ahead of what uses them.
    TestSupport::SimulatedTibboModule tibbo{TestSupport::kModuleAddress};
    Logger logger;
    ScriptedManager manager;
    Recorder recorder;
    NetworkSettingsChanger changer{recorder, manager, logger, nullptr,
                                   TestSupport::loopbackModuleEnvironment(tibbo.port())};
    NetworkSettingsChangeDialog dialog;
    QSignalSpy finished{&changer, &NetworkSettingsChanger::finished};
};

const QString kWrite = QStringLiteral("Changing device's network settings");
const QString kNew = QStringLiteral("Trying to connect to the device with new settings");
const QString kOld = QStringLiteral("Trying to connect to the device with old settings");

} // namespace

class TestNetworkSettingsChanger : public QObject
{
    Q_OBJECT

private slots:
    void changeAndReconnect_data()
    {
        QTest::addColumn<QByteArray>("refused");  // request the module answers "F"
        QTest::addColumn<bool>("connects");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("tried");
        QTest::newRow("new settings connect") << QByteArray() << true
            << QStringList({"1. " + kWrite + " - OK", "2. " + kNew + " - OK"}) << 1
            << "LAN Server (127.0.0.1,1001)";
        QTest::newRow("new settings do not connect") << QByteArray() << false
            << QStringList({"1. " + kWrite + " - OK", "2. " + kNew + " - Fail"}) << 6
            << "LAN Server (127.0.0.1,1001)";
        // After a refused write the module still has its old settings, so the second step goes
        // back to those. Reconnecting works, yet the change as a whole counts as failed.
        QTest::newRow("write refused, old settings connect") << QByteArray("SDP1001") << true
            << QStringList({"1. " + kWrite + " - Fail - Command failed", "2. " + kOld + " - OK"})
            << 5 << "LAN (127.0.0.2,0)";
    }

    void changeAndReconnect()
    {
        QFETCH(QByteArray, refused);
        QFETCH(bool, connects);
        QFETCH(QStringList, steps);
        QFETCH(int, code);
        QFETCH(QString, tried);
        Bench b;
        if (!refused.isEmpty())
            b.tibbo.scriptReply(refused, "F");
        const DevNetworkInterface old = foundModule(b.tibbo.mac());
        QVERIFY(b.changer.start(old, clientMode(old), &b.dialog, false));
        // No events have been processed since start(), so the dialog must still show the text for
        // work in progress.
        QCOMPARE(b.dialog.summary(), QStringLiteral("Work in progress, please wait..."));
        QVERIFY(b.waitForConnectRequest());
        QCOMPARE(b.changer.state(), int(NetworkSettingsChanger::Connecting));
        // Letting go of the device connected before is not this attempt's end.
        b.changer.onDisconnection(QVariant::fromValue(ConnectionInfo(SerialConnectionInfo("ttyS1"))));
        b.changer.onDisconnectionFinished();
        QCOMPARE(b.changer.state(), int(NetworkSettingsChanger::Connecting));
        if (connects)
            b.changer.onConnection(b.requested(), QVariant());
        else
            b.changer.onConnectingFail();

        QCOMPARE(b.dialog.stepTexts(), steps);
        QCOMPARE(b.dialog.summary(), NetworkSettingsChanger::summaryText(code));
        QCOMPARE(b.finished.size(), 1);
        // Of the codes used here only 1 is a success; 5, a connection with the old settings, and 6
        // are both reported as false.
        QCOMPARE(b.finished.first().first().toBool(), code <= 1);
        QVERIFY(!b.dialog.isBusy());
        QCOMPARE(b.recorder.calls.first(), QStringLiteral("started"));
        QCOMPARE(b.recorder.calls.last(), QStringLiteral("finished"));
        // With the first and last calls fixed above, a total of three leaves exactly one update
        // between them.
        QCOMPARE(b.recorder.calls.size(), 3);
        // The found-device list learns the record tried, under the old one.
        QCOMPARE(b.recorder.calls[1], "updated:LAN (127.0.0.2,0)>" + tried);
        // One request in all three cases: when the new settings do not connect, the old ones are
        // not tried afterwards.
        QCOMPARE(b.manager.requests, QStringList({"connect(1)"}));
        QVERIFY(b.manager.requested.hasLan());
    }

    void connectedChangeDisconnectsFirst()
    {
        Bench b;
        const DevNetworkInterface old = foundModule(b.tibbo.mac());
        QVERIFY(b.changer.start(old, clientMode(old), &b.dialog, true));
        QCOMPARE(b.dialog.stepTexts(), QStringList({"1. Disconnecting"}));
        QCOMPARE(b.changer.state(), int(NetworkSettingsChanger::Disconnecting));
        // A connection report that arrives during disconnecting must not count. If it did, the
        // steps below would not show the write just beginning.
        b.changer.onConnection(b.requested(), QVariant());
        b.changer.onDisconnectionFinished();
        // The second step has no result yet because the write needs the event loop, which first
        // runs in the wait below.
        QCOMPARE(b.dialog.stepTexts(),
                 QStringList({"1. Disconnecting - OK", "2. Changing device's network settings"}));
        QVERIFY(b.waitForConnectRequest());
        b.changer.onConnection(b.requested(), QVariant());
        QCOMPARE(b.finished.size(), 1);
    }

    void refusedRequestsEndTheChange_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("disconnect refused") << true << QStringList({"1. Disconnecting - Fail"});
        QTest::newRow("connect refused") << false
            << QStringList({"1. " + kWrite + " - OK", "2. " + kNew + " - Fail"});
    }

    void refusedRequestsEndTheChange()
    {
        QFETCH(bool, connected);
        QFETCH(QStringList, steps);
        Bench b;
        b.manager.acceptConnect = false;
        b.manager.acceptDisconnect = false;
        const DevNetworkInterface old = foundModule(b.tibbo.mac());
        // A refused disconnect is known inside start(), which returns false. A refused connect
        // comes only after the write, when start() has already returned true; hence the expected
        // value is !connected.
        QCOMPARE(b.changer.start(old, clientMode(old), &b.dialog, connected), !connected);
        // Also right when the change ended inside start(): the spy already holds the signal, so
        // the wait succeeds at once.
        QVERIFY(b.waitForFinish());
        QCOMPARE(b.dialog.stepTexts(), steps);
        QCOMPARE(b.dialog.summary(), QStringLiteral("Failed to connect."));
        QCOMPARE(b.finished.first().first().toBool(), false);
        QVERIFY(!b.dialog.isBusy());
        QCOMPARE(b.recorder.calls.last(), QStringLiteral("finished"));
    }

    void summaries()
    {
        // Codes 0 to 6 have a text, and code 4 is the one that does not end in a full stop. A code
        // past the range gives an empty string.
        for (int code = 0; code <= 6; ++code)
            QCOMPARE(NetworkSettingsChanger::summaryText(code).endsWith('.'), code != 4);
        QVERIFY(NetworkSettingsChanger::summaryText(7).isEmpty());
        QVERIFY(NetworkSettingsChanger::writeErrorText(1).isEmpty());
    }

    void dialogStaysOpenWhileBusy()
    {
        NetworkSettingsChangeDialog dialog;
        // With no step open, finishing one must neither add a line nor crash.
        dialog.finishStep(true, QString());
        QVERIFY(dialog.stepTexts().isEmpty());
        dialog.show();
        auto* close = dialog.findChild<QPushButton*>("closeButton");
        // The lookup is by object name, so renaming the button in the dialog makes it null; the
        // null test keeps that from being a crash.
        QVERIFY(close && !close->isEnabled());
        // QWidget::close() returns false when the dialog ignores the close event, as it has to
        // while it is busy.
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        dialog.addStep("<b>x</b>");
        dialog.finishStep(false, "Command timed out");
        // Markup in a step text must come back literally, not be interpreted or stripped.
        QCOMPARE(dialog.stepTexts(), QStringList({"1. <b>x</b> - Fail - Command timed out"}));
        dialog.setFinished();
        QVERIFY(close->isEnabled());
        close->click();
        QVERIFY(!dialog.isVisible());
    }
};

// The dialogs are widgets and need a full application object, so the variant without a GUI would
// not do.
QTEST_MAIN(TestNetworkSettingsChanger)
#include "tst_networksettingschanger.moc"
