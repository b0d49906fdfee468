/*
 * Checks a device context on a running thread: what it registers, how a stand on a pty is
 * connected by its record, and how the parts come apart in different states. The device objects
 * live on the worker thread and the stand controller on the test's thread, so a connection's
 * outcome arrives later and the tests wait for it before they compare. Program wires the context,
 * the connection managers and the storage together, and RecordingDispatcher turns their reports
 * into a list of strings. A warning recorded during a test makes it fail.
 */
#include "app/communication/context/DeviceContext.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "common/communication/connection/ConnectionCreator.h"
#include "common/communication/connection/ConnectionManager.h"
#include "common/communication/connection/ExtendedConnectionManager.h"
#include "common/communication/device/AbstractTarget.h"
#include "common/communication/device/TargetManager.h"
#include "common/communication/log/Logger.h"
#include "common/communication/records/IConnectionStateChangeDispatcher.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/SearchStorageDevInfoGetter.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/WarningRecorder.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedStand.h"
#include "tests/support/search/PtyInterfaceFactory.h"

#include <QPointer>
#include <QTest>
#include <QThread>

using namespace Common::Communication;

namespace {

// These numbers are at once the keys of the target manager and of the info getters and the
// deviceTypeId of a record, so they have to match what the context registers.
constexpr int kStand = 0;
constexpr int kGauge = 1;
const int kWaitMs = TestSupport::scaledMs(5000);

// The model is part of the "connected" entry, so a comparison also shows that the identity was
// read before the call.
class RecordingDispatcher : public IConnectionStateChangeDispatcher
{
public:
    void couldNotConnect(const DeviceConnectionInfo&) override { calls << "couldNotConnect"; }
    void connected(const DeviceConnectionInfo& i) override { calls << "connected:" + i.device.model; }
    void connecting(const DeviceConnectionInfo&) override { calls << "connecting"; }
    void disconnected(const DeviceConnectionInfo&, int reason) override
    {
        calls << QStringLiteral("disconnected:%1").arg(reason);
    }
    QStringList calls;
};

// The communication side as the program puts it together, around one
// device context, torn down in the program's order: thread, context, rest.
struct Program
{
    Program()
    {
        thread.start();
        Ryn::DeviceContext::Timings timings;
        // Each request to the stand gets one short try, with no resend, so an unanswered one fails
        // long before kWaitMs runs out.
        timings.stand.replyTimeoutMs = TestSupport::scaledMs(300);
        timings.stand.resends = 0;
        context = new Ryn::DeviceContext({log, thread, targets, getters}, false, timings);
        manager = new ConnectionManager(targets, creator, &thread);
        ext = new ExtendedConnectionManager({dispatcher, *manager, storage, getters});
    }

    ~Program()
    {
        // The worker's event loop has to end first, so that the deletes below do not run beside
        // device code on that thread. ext was built on manager and goes before it. context may be
        // null here, which delete ignores.
        thread.quit();
        thread.wait();
        delete context;
        delete ext;
        delete manager;
    }

    // Members are built in this order and destroyed in reverse: found takes storage, and creator
    // takes found and interfaces, so those have to stand above their users.
    QThread thread;
    Logger log;
    TargetManager targets;
    Ryn::DeviceContext::InfoGetters getters;
    SearchResultStorage storage;
    SearchStorageDevInfoGetter found{storage};
    TestSupport::PtyInterfaceFactory interfaces;
    ConnectionCreator creator{found, interfaces};
    RecordingDispatcher dispatcher;
    Ryn::DeviceContext* context = nullptr;
    ConnectionManager* manager = nullptr;
    ExtendedConnectionManager* ext = nullptr;
};

} // namespace

class TestDeviceContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Ryn::Communication::Stand::registerStandProtocolMetaTypes();
        TestSupport::WarningRecorder::install();
    }

    void init() { TestSupport::WarningRecorder::clear(); }
    // Runs after the test function has returned and its locals are destroyed, so warnings from a
    // teardown count too.
    void cleanup() { QCOMPARE(TestSupport::WarningRecorder::warnings(), QStringList()); }

    void registersBothDevicesAndWithdrawsOnTeardown()
    {
        QThread thread;
        thread.start();
        Logger log;
        TargetManager targets;
        Ryn::DeviceContext::InfoGetters getters;
        auto* context = new Ryn::DeviceContext({log, thread, targets, getters}, true);

        // A QPointer turns null when its object is destroyed, which shows the deletion without
        // touching freed memory.
        QPointer<AbstractTarget> stand = targets.target(kStand);
        QPointer<AbstractTarget> gauge = targets.target(kGauge);
        QVERIFY(stand && gauge && stand != gauge);
        QCOMPARE(stand->thread(), &thread);
        QCOMPARE(gauge->thread(), &thread);
        QCOMPARE(context->standController().thread(), QThread::currentThread());
        QCOMPARE(getters.value(kStand), &context->standController().deviceInfoGetter());
        QCOMPARE(getters.value(kGauge), &context->forcemeterController().deviceInfoGetter());
        QVERIFY(&context->stateTextRetranslator(true) != &context->stateTextRetranslator(false));
        QCOMPARE(context->standController().state(), Ryn::Stand::HLStandController::None);
        const Ryn::StandInfo info = context->standInfoGetter().standInfo();
        QCOMPARE(info.travelMm, 300.0);
        QCOMPARE(info.travelIn, 11.8);

        // The thread ends before the context is deleted. The context's destructor then takes its
        // entries out of getters and targets, which both outlive it.
        thread.quit();
        thread.wait();
        // Each device object goes with the thread.
        QVERIFY(stand.isNull());
        QVERIFY(gauge.isNull());
        delete context;
        QVERIFY(getters.isEmpty());
        QCOMPARE(targets.target(kStand), nullptr);
        QCOMPARE(targets.target(kGauge), nullptr);
    }

    void standOnAPtyConnectsByItsRecord()
    {
        // Declared before Program, so the stand can still answer while Program is torn down.
        TestSupport::PtyPair pty;
        TestSupport::SimulatedStand simulated(pty);
        Program program;
        DeviceConnectionInfo record;
        record.connection = ConnectionInfo(SerialConnectionInfo(pty.slavePath()));
        record.deviceTypeId = kStand;
        // The record goes in without a model; connecting fills it in, and the lookup below reads
        // it back.
        program.storage.addItem(record);

        QVERIFY(program.ext->requestConnect(record.connection, kStand));
        QVERIFY(QTest::qWaitFor([&] { return program.dispatcher.calls.size() >= 2; }, kWaitMs));
        const DeviceInfo read = program.storage.findItem(record.connection)->device;
        QVERIFY(!read.model.isEmpty());
        QCOMPARE(program.dispatcher.calls,
                 QStringList({"connecting", "connected:" + read.model}));
        QCOMPARE(program.ext->connectedTargetId(), kStand);

        // A disconnection that was asked for is reported with reason 2.
        QVERIFY(program.ext->requestDisconnect());
        QVERIFY(QTest::qWaitFor([&] { return program.dispatcher.calls.size() >= 3; }, kWaitMs));
        QCOMPARE(program.dispatcher.calls.last(), QStringLiteral("disconnected:2"));
    }

    void teardownWhileConnectedOrConnecting_data()
    {
        QTest::addColumn<bool>("waitForConnection");
        QTest::newRow("connected") << true;
        QTest::newRow("mid-attempt") << false;
    }

    void teardownWhileConnectedOrConnecting()
    {
        QFETCH(bool, waitForConnection);
        TestSupport::PtyPair pty;
        TestSupport::SimulatedStand simulated(pty);
        // There is no check at the end: the row passes if ~Program returns without hanging and
        // leaves no warning. The mid-attempt row tears down right after the request, without
        // waiting for events.
        Program program;
        const ConnectionInfo stand(SerialConnectionInfo(pty.slavePath()));
        QVERIFY(program.ext->requestConnect(stand, kStand));
        if (waitForConnection)
            QVERIFY(QTest::qWaitFor([&] { return program.ext->isBusy(); }, kWaitMs));
    }

    void connectAfterTheContextIsGoneFailsCleanly()
    {
        Program program;
        program.thread.quit();
        program.thread.wait();
        delete program.context;
        // Keeps ~Program from deleting the context a second time.
        program.context = nullptr;
        // The connection manager was given this thread, so it runs again; what is gone is the
        // target registered for kStand.
        program.thread.start();
        QStringList failed;
        QObject::connect(program.ext, &ExtendedConnectionManager::failedToConnectToDevice,
                         program.ext, [&] { failed << "failed"; });
        QVERIFY(program.ext->requestConnect(ConnectionInfo(SerialConnectionInfo("ttyS9")), kStand));
        // The request is accepted all the same, and the failure comes later as a signal.
        QTRY_COMPARE(failed, QStringList({"failed"}));
        QVERIFY(program.ext->requestDisconnect());
    }
};

QTEST_GUILESS_MAIN(TestDeviceContext)
#include "tst_devicecontext.moc"
