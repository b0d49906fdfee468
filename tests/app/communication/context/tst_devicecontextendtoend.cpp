// The communication side as the program builds it (stack, then device
// context on its thread), driven through the search context by found-device
// record, with a stand on a pty, a gauge behind a module in client mode and a
// stand behind a module in server mode.
#include "app/communication/context/DeviceContext.h"
#include "app/communication/controllers/HLStandController.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/search/CommunicationDepsContext.h"
#include "common/communication/records/IConnectionStateChangeDispatcher.h"
#include "common/communication/records/INetworkSettingsChangeNotifiable.h"
#include "common/communication/stack/CommunicationStack.h"
#include "common/modules/TibboBaudChangeInfo.h"
#include "common/communication/settingschange/INetworkSettingsDialog.h"
#include "common/search/ISearchModeSettings.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/WarningRecorder.h"
#include "tests/support/FreeTcpPort.h"
#include "tests/support/LoopbackTcpPeer.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/SimulatedStand.h"
#include "tests/support/modules/LoopbackModuleAddresses.h"
#include "tests/support/modules/LoopbackModuleEnvironment.h"
#include "tests/support/modules/ServerModeModuleEndpoint.h"
#include "tests/support/modules/SimulatedTibboModule.h"
#include "tests/support/search/FixedPortLister.h"
#include "tests/support/device/ScaledDeviceTimings.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Common::Communication;

namespace {

constexpr int kStand = 0;
constexpr int kGauge = 1;
const int kWaitMs = TestSupport::scaledMs(8000);
// A record of the server kind names its module by this number alone; the tests pair it with
// kModuleAddress in macIpMapper before they connect.
const quint64 kModuleMac = 0x001A2B3C4D5EULL;

// The connection's text goes into each recorded call, so a comparison shows which record a call
// was about and not only its kind.
QString recordName(const DeviceConnectionInfo& record)
{
    return record.connection.toString();
}

// Both interfaces write into the one calls list, so the order between a settings change and the
// connection calls inside it can be compared. The models are kept apart, since a record's name
// holds only its connection.
class Recorder : public IConnectionStateChangeDispatcher, public INetworkSettingsChangeNotifiable
{
public:
    void couldNotConnect(const DeviceConnectionInfo& i) override { add("couldNotConnect", i); }
    void connected(const DeviceConnectionInfo& i) override
    {
        add("connected", i);
        models << i.device.model;
    }
    void connecting(const DeviceConnectionInfo& i) override { add("connecting", i); }
    void disconnected(const DeviceConnectionInfo& i, int reason) override
    {
        add(QStringLiteral("disconnected(%1)").arg(reason), i);
    }
    void settingsChangeStarted() override { calls << "settingsChangeStarted"; }
    void settingsChangeFinished() override { calls << "settingsChangeFinished"; }

    void add(const QString& what, const DeviceConnectionInfo& i)
    {
        calls << what + " " + recordName(i);
    }
    QStringList calls;
    QStringList models;
};

// The change's progress as the dialog would show it.
class StepRecorder : public Common::INetworkSettingsDialog
{
public:
    // The number is taken before the step is added: with an empty list, "Changing device's network
    // settings" becomes "1. Changing device's network settings". finishStep then extends that same
    // entry with " - OK", or with " - Fail" and the error text if there is one.
    void addStep(QString name) override { steps << QStringLiteral("%1. %2").arg(steps.size() + 1).arg(name); }
    // Like the dialog, nothing to finish before the first step.
    void finishStep(bool success, QString errorText) override
    {
        if (steps.isEmpty())
            return;
        steps.last() += success ? QStringLiteral(" - OK") : QStringLiteral(" - Fail");
        if (!errorText.isEmpty())
            steps.last() += " - " + errorText;
    }
    void setSummary(QString text) override { summary = text; }
    void setFinished() override { finished = true; }

    QStringList steps;
    QString summary;
    bool finished = false;
};

// Both kinds of search are switched on, so neither is skipped because of the settings.
class Modes : public ISearchModeSettings
{
public:
    bool network() const override { return true; }
    bool serial() const override { return true; }
};

// The program's communication side, torn down in its order: thread, device
// context, stack.
struct Program
{
    explicit Program(const ModuleEnvironment& moduleEnv = {}) : moduleEnv(moduleEnv)
    {
        // Starts from the scaled timings and shortens only the stand's: one try of 300 ms before
        // scaling, with no resend. A silent stand then fails quickly, and the lines a stand
        // receives can be counted exactly.
        Ryn::DeviceContext::Timings timings = TestSupport::scaledDeviceTimings();
        timings.stand.replyTimeoutMs = TestSupport::scaledMs(300);
        timings.stand.resends = 0;
        context = std::make_unique<Ryn::DeviceContext>(
            Ryn::DeviceContext::Deps{stack.logger(), stack.thread(), stack.targetManager(),
                                     stack.infoGetters()},
            false, timings);
        // Taken while the targets are registered, so the teardown test can watch both objects
        // after the target manager is gone.
        standTarget = stack.targetManager().target(kStand);
        gaugeTarget = stack.targetManager().target(kGauge);
    }

    ~Program()
    {
        // The thread stops before the context goes, so no device code is running when the context
        // is destroyed. The stack is a member and follows after this body, because the context was
        // built from its logger, thread and target manager.
        stack.stopThread();
        context.reset();
    }

    SearchContext& search() { return stack.searchContext(); }
    SearchResultStorage& storage() { return stack.searchContext().resultStorage(); }

    // Returns the row the record got, which is what connectedToIdx reports for it later.
    int add(const DeviceConnectionInfo& record)
    {
        storage().addItem(record);
        return storage().indexOf(record.connection);
    }

    // Counts the calls since the list was last cleared and returns as soon as there are enough.
    // More may still follow, so a test that needs a settled state waits for that state as well.
    bool waitForCalls(int count)
    {
        return QTest::qWaitFor([&] { return recorder.calls.size() >= count; }, kWaitMs);
    }

    // Stands above stack because the stack's initializer reads it; further down it would be used
    // before it was built.
    ModuleEnvironment moduleEnv;
    Ryn::CommunicationDepsContext deps;
    TibboBaudChangeInfo tibbo;
    Modes modes;
    Recorder recorder;
    TestSupport::FixedPortLister ports;  // no serial port to search
    // recorder, modes and ports are handed over by reference or pointer, so they are declared
    // above the stack and destroyed after it.
    CommunicationStack stack{recorder, deps.searchUtilsCreatorCreator(), deps.searchInfo(), tibbo,
                             modes, recorder, &ports, moduleEnv};
    std::unique_ptr<Ryn::DeviceContext> context;
    QPointer<QObject> standTarget;
    QPointer<QObject> gaugeTarget;
};

// The three kinds of found device, each with its simulated instrument.
struct Devices
{
    Devices()
    {
        // Port 0 lets the system pick a free port; record() asks the peer for the real number
        // afterwards, so tests running side by side do not collide.
        gaugePeer = std::make_unique<TestSupport::LoopbackTcpPeer>(TestSupport::kModuleAddress,
                                                                   quint16(0));
        gauge = std::make_unique<TestSupport::SimulatedForceGauge>(*gaugePeer);
        ptyStand = std::make_unique<TestSupport::SimulatedStand>(pty);
        otherStand = std::make_unique<TestSupport::SimulatedStand>(otherPty);
        // The number is needed before anything listens on it, because the record and the module
        // both have to name the same port.
        serverPort = TestSupport::freeTcpPort();
    }

    // The module in server mode starts connecting when the PC first listens.
    void startServerModule()
    {
        // The endpoint comes first, since the stand talks through it. Until this has run,
        // moduleStand is null.
        moduleEndpoint = std::make_unique<TestSupport::ServerModeModuleEndpoint>(
            TestSupport::kPcAddress, serverPort);
        moduleStand = std::make_unique<TestSupport::SimulatedStand>(*moduleEndpoint);
    }

    // Builds a record as a search would leave it, with a connection and a device type but no
    // model. In client mode it holds the address and port the PC connects to; in server mode it
    // holds the PC's own address and port, to which the module connects. A kind that matches none
    // of the names falls through to the server stand.
    DeviceConnectionInfo record(const QString& kind) const
    {
        DeviceConnectionInfo found;
        if (kind == "pty stand" || kind == "other stand") {
            const TestSupport::PtyPair& which = kind == "pty stand" ? pty : otherPty;
            found.connection = ConnectionInfo(SerialConnectionInfo(which.slavePath()));
            found.deviceTypeId = kStand;
        } else if (kind == "client gauge") {
            LanClientInfo client;
            client.deviceIp = TestSupport::kModuleAddress;
            client.hostIp = TestSupport::kPcAddress;
            client.port = gaugePeer->port();
            found.connection = ConnectionInfo(LanConnectionInfo(client));
            found.deviceTypeId = kGauge;
        } else {
            LanServerInfo server;
            server.hostIp = TestSupport::kPcAddress;
            server.port = serverPort;
            server.mac = kModuleMac;
            found.connection = ConnectionInfo(LanConnectionInfo(server));
            found.deviceTypeId = kStand;
        }
        return found;
    }

    // The instrument of the record no longer gives its identity.
    void silence(const QString& kind)
    {
        if (kind == "pty stand")
            ptyStand->setInfoLines({});
        else if (kind == "client gauge")
            gauge->mute("SW9");
        else
            moduleStand->setInfoLines({});
    }

    // Each instrument is declared below the link it was built on and is therefore destroyed before
    // it.
    TestSupport::PtyPair pty;
    TestSupport::PtyPair otherPty;
    std::unique_ptr<TestSupport::LoopbackTcpPeer> gaugePeer;
    std::unique_ptr<TestSupport::SimulatedForceGauge> gauge;
    std::unique_ptr<TestSupport::SimulatedStand> ptyStand;
    std::unique_ptr<TestSupport::SimulatedStand> otherStand;
    quint16 serverPort = 0;
    std::unique_ptr<TestSupport::ServerModeModuleEndpoint> moduleEndpoint;
    std::unique_ptr<TestSupport::SimulatedStand> moduleStand;
};

} // namespace

class TestDeviceContextEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Ryn::Communication::Stand::registerStandProtocolMetaTypes();
        TestSupport::WarningRecorder::install();
    }
    void init() { TestSupport::WarningRecorder::clear(); }
    // Teardown of a test's Program and Devices is already over at this point, so a warning logged
    // there fails the test as well.
    void cleanup() { QCOMPARE(TestSupport::WarningRecorder::warnings(), QStringList()); }

    void connectByRecord_data();
    void connectByRecord();
    void failedIdentityReadIsNoConnection_data();
    void failedIdentityReadIsNoConnection();
    void standLeftRunningIsStoppedBeforeItIsRead();
    void searchWhileConnectedStartsAfterTheDisconnection();
    void moduleChangeReconnectsTheStandBehindIt();
    void teardownInTheProgramsOrder_data();
    void teardownInTheProgramsOrder();
};

// The kind strings are the ones Devices::record() and silence() compare against. "server stand" is
// matched by neither and takes their last branch, so a misspelled kind would end there too.
void TestDeviceContextEndToEnd::connectByRecord_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("stand on a pty") << QStringLiteral("pty stand");
    QTest::newRow("gauge behind a module in client mode") << QStringLiteral("client gauge");
    QTest::newRow("stand behind a module in server mode") << QStringLiteral("server stand");
}

void TestDeviceContextEndToEnd::connectByRecord()
{
    QFETCH(QString, kind);
    Devices devices;
    Program program;
    // Needed by the server row, whose record carries a MAC and no module address. The other rows
    // do not depend on it.
    program.stack.macIpMapper().insert(TestSupport::kModuleAddress.toIPv4Address(), kModuleMac);
    // A second record is put in first, so that the one under test is not alone in the list and the
    // row check can tell the two apart.
    program.add(devices.record("other stand"));
    const DeviceConnectionInfo record = devices.record(kind);
    const int row = program.add(record);
    const DeviceConnectionInfo other = devices.record("other stand");
    // Created before the request, since a spy sees only the signals emitted after it is attached.
    QSignalSpy connectedRows(&program.search(), &SearchContext::connectedToIdx);
    if (kind == "server stand")
        devices.startServerModule();

    // Connected: the identity read is written back to the found record.
    QVERIFY(program.search().connectTo(record.connection, record.deviceTypeId));
    QVERIFY(program.waitForCalls(2));
    const QString name = recordName(record);
    QCOMPARE(program.recorder.calls, QStringList({"connecting " + name, "connected " + name}));
    const DeviceInfo read = program.storage().findItem(record.connection)->device;
    QVERIFY(!read.model.isEmpty());
    // The model handed to the dispatcher and the one stored in the list must be the same, so
    // neither was reported before the identity was read.
    QCOMPARE(program.recorder.models, QStringList{read.model});
    QCOMPARE(connectedRows.count(), 1);
    QCOMPARE(connectedRows.first().first().toInt(), row);
    QVERIFY(program.search().isConnected());
    QCOMPARE(program.stack.connectionManager().connectedTargetId(), record.deviceTypeId);

    // Let go on request.
    program.search().disconnectDevice();
    QVERIFY(program.waitForCalls(3));
    QCOMPARE(program.recorder.calls.at(2), "disconnected(2) " + name);
    // The dispatcher's call can come before the search context has finished the disconnection, so
    // both flags are waited for. A new request made earlier would meet a connection still in
    // progress.
    QTRY_VERIFY(!program.search().isConnected() && !program.search().isConnectionInProgress());

    // Connected again, then to another record: the first one is let go
    // before the other is tried.
    program.recorder.calls.clear();
    QVERIFY(program.search().connectTo(record.connection, record.deviceTypeId));
    QVERIFY(program.waitForCalls(2));
    QCOMPARE(program.recorder.calls.at(1), "connected " + name);
    QVERIFY(program.search().connectTo(other.connection, other.deviceTypeId));
    QVERIFY(program.waitForCalls(5));
    // The entry at 2 is compared with itself because the reason number is left open when a new
    // request replaces the connection. The two checks below pin the rest of it: it is a
    // disconnection, and it names the first record.
    QCOMPARE(program.recorder.calls.mid(2, 3),
             QStringList({program.recorder.calls.at(2), "connecting " + recordName(other),
                          "connected " + recordName(other)}));
    QVERIFY(program.recorder.calls.at(2).startsWith("disconnected("));
    QVERIFY(program.recorder.calls.at(2).endsWith(" " + name));
    // The last report must carry the other record's row, not the row of the one let go.
    QCOMPARE(connectedRows.last().first().toInt(), program.storage().indexOf(other.connection));
}

void TestDeviceContextEndToEnd::failedIdentityReadIsNoConnection_data()
{
    // The same three kinds must connect when they answer and fail when they do not, so the rows
    // are shared.
    connectByRecord_data();
}

void TestDeviceContextEndToEnd::failedIdentityReadIsNoConnection()
{
    QFETCH(QString, kind);
    Devices devices;
    Program program;
    program.stack.macIpMapper().insert(TestSupport::kModuleAddress.toIPv4Address(), kModuleMac);
    const DeviceConnectionInfo record = devices.record(kind);
    program.add(record);
    if (kind == "server stand")
        devices.startServerModule();
    // Has to follow startServerModule(), which creates the stand that is silenced here, and to
    // precede the request, or the identity could still be read.
    devices.silence(kind);
    QSignalSpy connectedRows(&program.search(), &SearchContext::connectedToIdx);

    QVERIFY(program.search().connectTo(record.connection, record.deviceTypeId));
    QVERIFY(program.waitForCalls(2));
    QTRY_VERIFY(!program.search().isConnectionInProgress());
    const QString name = recordName(record);
    // The link itself opens, but without an identity the attempt ends as couldNotConnect. No
    // "connected" may come in between, and the checks below ask that no row is reported and that
    // the record keeps its empty model.
    QCOMPARE(program.recorder.calls, QStringList({"connecting " + name, "couldNotConnect " + name}));
    QVERIFY(!program.search().isConnected());
    QVERIFY(connectedRows.isEmpty());
    QVERIFY(program.storage().findItem(record.connection)->device.model.isEmpty());
}

// A stand still running the test of a program that is gone: stopped first
// (its run and any stream), then read as itself, not from its result lines.
void TestDeviceContextEndToEnd::standLeftRunningIsStoppedBeforeItIsRead()
{
    Devices devices;
    Program program;
    const DeviceConnectionInfo record = devices.record("pty stand");
    program.add(record);
    TestSupport::SimulatedStand& stand = *devices.ptyStand;
    // The first line is the model that is read back below. The travel also depends on this answer:
    // the getter starts at 300 mm and must give 500 afterwards.
    stand.setInfoLines({"XY-500L", "SN7", "2025-01-31", "4.1", "B", "C"});
    // Long enough that the run does not end by itself during the test, so the stream can only have
    // stopped because it was told to.
    stand.setRunLength(100000);
    stand.runUnasked('P', 1, 20);
    // Attached before the request, so a ready signal that comes early is counted too.
    QSignalSpy ready(&program.context->standController(), &Ryn::Stand::HLStandController::ready);

    QVERIFY(program.search().connectTo(record.connection, record.deviceTypeId));
    QVERIFY(program.waitForCalls(2));
    const QString name = recordName(record);
    QCOMPARE(program.recorder.calls, QStringList({"connecting " + name, "connected " + name}));
    QCOMPARE(program.storage().findItem(record.connection)->device.model, QStringLiteral("XY-500L"));
    QCOMPARE(program.context->standInfoGetter().standInfo().travelMm, 500.0);
    QVERIFY(!stand.isStreaming());
    // With resends set to 0 each request goes out once, so three lines are all there can be. The
    // size is checked before at() is used, and the order is part of the rule: both stops come
    // before GetInfo(), or result lines could be taken for the identity.
    QCOMPARE(stand.receivedLines().size(), 3);
    QCOMPARE(stand.receivedLines().at(0).data, QByteArray("Stop()"));
    QCOMPARE(stand.receivedLines().at(1).data, QByteArray("StopSending()"));
    QCOMPARE(stand.receivedLines().at(2).data, QByteArray("GetInfo()"));
    // The connected call may arrive before the controller is ready, so this count is waited for.
    QTRY_COMPARE(ready.count(), 1);
}

void TestDeviceContextEndToEnd::searchWhileConnectedStartsAfterTheDisconnection()
{
    Devices devices;
    Program program;
    const DeviceConnectionInfo record = devices.record("pty stand");
    program.add(record);
    QVERIFY(program.search().connectTo(record.connection, record.deviceTypeId));
    QVERIFY(program.waitForCalls(2));
    QVERIFY(program.search().isConnected());

    // The context's state around the list being cleared: the search is
    // launched by the end of the disconnection, not by the request.
    QStringList order;
    SearchContext& search = program.search();
    QObject::connect(&search, &SearchContext::connectionStateChanged, &search, [&] {
        // Progress is asked first, because a connection being let go would otherwise be noted as
        // "connected" or "disconnected" and the pending step would not show.
        order << (search.isConnectionInProgress() ? "pending"
                  : search.isConnected()          ? "connected"
                                                  : "disconnected");
    });
    // Notes the newest dispatcher call at the moment of clearing, which proves that the device was
    // reported as disconnected before its record was removed. The list already holds the two calls
    // of the connection, so last() has an entry to return.
    QObject::connect(&program.storage(), &SearchResultStorage::cleared, &search,
                     [&] { order << "cleared after " + program.recorder.calls.last(); });
    QObject::connect(&search, &SearchContext::searchingFinished, &search,
                     [&] { order << "searchingFinished"; });
    int asked = 0;
    // The callback is the question put to the user's side before a connection is dropped. It
    // answers true from the first call on and counts the calls, so the check below shows that it
    // was asked once, before startSearching returned.
    QVERIFY(search.startSearching(AddressPort(), [&] { return ++asked > 0; }));
    QCOMPARE(asked, 1);
    QVERIFY(QTest::qWaitFor([&] { return order.contains("searchingFinished"); }, kWaitMs));
    // Disconnected once by the device's report, then by the end of the
    // disconnection, which launches the search.
    QCOMPARE(order, QStringList({"pending", "disconnected", "disconnected",
                                 "cleared after disconnected(2) " + recordName(record),
                                 "searchingFinished"}));
    QCOMPARE(program.storage().count(), 0);
    QVERIFY(!program.search().isConnected());
}

void TestDeviceContextEndToEnd::moduleChangeReconnectsTheStandBehindIt()
{
    // A module found at 127.0.0.2 in server mode is set to connect to the
    // PC; once it does, the stand behind it answers.
    TestSupport::SimulatedTibboModule tibbo(TestSupport::kModuleAddress);
    QVERIFY(tibbo.listenOnBroadcast(TestSupport::kBroadcastStandIn));
    // The environment carries the simulated module's real UDP port, so requests meant for the
    // usual module port reach the simulation on loopback.
    Program program(TestSupport::loopbackModuleEnvironment(tibbo.port()));
    program.stack.macIpMapper().insert(TestSupport::kModuleAddress.toIPv4Address(), tibbo.mac());

    DevNetworkInterface found;
    found.setUdpPort(ModuleEnvironment::kTibboPort);
    found.setDeviceIp(TestSupport::kModuleAddress);
    found.setHostIp(TestSupport::kPcAddress);
    found.setHostNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
    found.setIntMac(tibbo.mac());
    found.setValid();
    DeviceConnectionInfo record;
    // The record is built from the same interface data that is later passed to start() as the old
    // settings, so the change can find the record it has to replace.
    record.connection = connectionInfoFromInterface(found);
    record.module = found;
    record.deviceTypeId = kStand;
    program.add(record);

    // The PC will listen on this port and the module will connect to it, so wanted and the
    // endpoint below both have to carry it.
    const quint16 pcPort = TestSupport::freeTcpPort();
    // Starts as a copy, so the module keeps its MAC and its own address, and only the way it
    // connects changes.
    DevNetworkInterface wanted = found;
    wanted.setRoutingMode(1);
    wanted.setRemoteIp(TestSupport::kPcAddress);
    wanted.setPort(pcPort);
    wanted.setNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
    wanted.setGateway(TestSupport::kPcAddress);
    wanted.setBaudRate(115200);
    // Stands in for the module after it has taken the new settings. It connects once the PC
    // listens, so it can be created before the change is started.
    TestSupport::ServerModeModuleEndpoint module(TestSupport::kPcAddress, pcPort);
    TestSupport::SimulatedStand stand(module);

    StepRecorder dialog;
    QSignalSpy finished(&program.stack.networkSettingsChanger(), &NetworkSettingsChanger::finished);
    QVERIFY(program.stack.networkSettingsChanger().start(found, wanted, &dialog, false));
    // wait() counts only signals that arrive while it runs, so the change must not finish inside
    // start().
    QVERIFY(finished.wait(kWaitMs));

    QCOMPARE(dialog.steps, QStringList({"1. Changing device's network settings - OK",
                                        "2. Trying to connect to the device with new settings - OK"}));
    QCOMPARE(dialog.summary, NetworkSettingsChanger::summaryText(1));
    QCOMPARE(finished.first().first().toBool(), true);
    // The found record now names the module's new way in, with the stand's
    // identity read through it.
    const QString newWay = QStringLiteral("LAN Server (127.0.0.1,%1)").arg(pcPort);
    QCOMPARE(program.recorder.calls,
             QStringList({"settingsChangeStarted", "connecting " + newWay, "connected " + newWay,
                          "settingsChangeFinished"}));
    // The old record is replaced, not joined by a second one.
    QCOMPARE(program.storage().count(), 1);
    QCOMPARE(program.storage().itemAt(0)->connection.toString(), newWay);
    QVERIFY(!program.storage().itemAt(0)->device.model.isEmpty());
    QVERIFY(program.search().isConnected());
    // One connection served both the identity read and the link that is still open; the module did
    // not have to connect again.
    QCOMPARE(module.connections(), 1);
}

void TestDeviceContextEndToEnd::teardownInTheProgramsOrder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("moment");
    QTest::newRow("connected to the pty stand") << "pty stand" << "connected";
    QTest::newRow("connected to the gauge in client mode") << "client gauge" << "connected";
    QTest::newRow("connected to the stand in server mode") << "server stand" << "connected";
    // The module is never started in this row, so the PC goes on listening and the attempt is
    // still open when the teardown begins.
    QTest::newRow("server link waiting for its module") << "server stand" << "waiting";
    QTest::newRow("mid-attempt on the pty stand") << "pty stand" << "attempt";
}

void TestDeviceContextEndToEnd::teardownInTheProgramsOrder()
{
    QFETCH(QString, kind);
    QFETCH(QString, moment);
    // Declared before program, so the instruments are still there while the program is taken down.
    Devices devices;
    auto program = std::make_unique<Program>();
    program->stack.macIpMapper().insert(TestSupport::kModuleAddress.toIPv4Address(), kModuleMac);
    const DeviceConnectionInfo record = devices.record(kind);
    program->add(record);
    if (kind == "server stand" && moment != "waiting")
        devices.startServerModule();
    QVERIFY(program->search().connectTo(record.connection, record.deviceTypeId));
    // "connected" waits for two calls and "waiting" for the first one, "connecting". "attempt"
    // matches neither and goes straight to the teardown, before the test's thread has handled any
    // events.
    if (moment == "connected")
        QVERIFY(program->waitForCalls(2));
    else if (moment == "waiting")
        QVERIFY(program->waitForCalls(1));
    // Copied out, because the members of program are destroyed with it. They must be set at this
    // point, or the null checks after the reset would prove nothing.
    QPointer<QObject> stand = program->standTarget;
    QPointer<QObject> gauge = program->gaugeTarget;
    QVERIFY(stand && gauge);

    // Each device object goes with the thread, once; the rest after it.
    program.reset();
    QVERIFY(stand.isNull());
    QVERIFY(gauge.isNull());
    // No event loop runs after the reset, so deletions that were put off on this thread are
    // carried out here. They then happen inside the test, and cleanup() sees any warning they
    // cause.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_GUILESS_MAIN(TestDeviceContextEndToEnd)
#include "tst_devicecontextendtoend.moc"
