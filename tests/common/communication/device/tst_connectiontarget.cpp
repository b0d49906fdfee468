/*
 * Runs a connection target and its keep-alive echo checker against a simulated device on a pseudo
 * terminal and checks which states and echoes come out. TargetBench builds both in the
 * communication thread on the bench's engine, and later requests to them go through comm.run into
 * that thread. Their signals end up as text in the bench's recorder, where the tests wait for
 * them. A typical test connects, disturbs the link and compares the whole list of states, so an
 * extra entry fails it just as a missing one does. The keep-alive tests measure their waits in
 * kSilenceMs, the quiet time after which an echo is due.
 */
#include "common/communication/device/DevEngineTarget.h"
#include "common/communication/device/DeviceEngineComposed.h"
#include "common/communication/device/EchoChecker.h"
#include "common/communication/device/TargetManager.h"
#include "common/communication/firmware/S19FirmwareFileDataIterator.h"
#include "common/communication/links/CRS232.h"
#include "common/communication/records/SerialConnectionInfo.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/DeviceEngineBench.h"
#include "tests/support/device/GaugeBootloaderSimulator.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace Common::Communication;
using namespace TestSupport;

namespace {

// With the suite's allowance: a talking device's line held up past the
// silence lets an echo out.
const int kSilenceMs = TestSupport::scaledMs(300);
const QString kMissingPort = QStringLiteral("/dev/pts/nonexistent-port");

// The engine bench with a connection target and an echo checker built in the
// communication thread, as a device object builds them.
struct TargetBench : DeviceEngineBench
{
    TargetBench()
    {
        // Made inside comm.run so that target and checker belong to the communication thread from
        // the start, the thread the engine works in.
        target = comm.run([this] { return new DevEngineTarget(engine); });
        checker = comm.run([this] {
            return new EchoChecker(engine, echoRequest(), nullptr, kSilenceMs);
        });
        recorder.record(target, &AbstractTarget::connectionStateChanged, "state");
        recorder.record(target, &DevEngineTarget::connectionOperationFinished, "finished");
    }

    // Runs before the base class is taken down, so the engine that both objects were built on is
    // still there. Each is destroyed by the communication thread it lives in, in reverse order of
    // building.
    ~TargetBench()
    {
        comm.destroy(checker);
        comm.destroy(target);
    }

    // attachInterface with a new serial link; returns the link.
    QPointer<CInterface> attachToTarget(const QString& path = {})
    {
        QPointer<CInterface> link = makeLink(path);
        comm.run([&] { target->attachInterface(link); });
        return link;
    }

    bool attachAndConnect()
    {
        attachToTarget();
        // The count covers the whole life of the bench, so this suits its first connection. On a
        // later call "state(1,0)" would already be counted, and the wait would end at once without
        // proving anything.
        return QTest::qWaitFor([&] { return recorder.count("state(1,0)") == 1; }, TestSupport::scaledMs(3000));
    }

    QStringList states() const
    {
        // The recorder also holds the engine's own entries, such as "echo(0)" or "fwFinished(1)".
        // The filter keeps the target's two signals in their order.
        return recorder.entries().filter(QRegularExpression("^(state|finished)"));
    }

    void enableEcho(bool on)
    {
        comm.run([&] { checker->setEnabled(on); });
    }

    DevEngineTarget* target = nullptr;
    EchoChecker* checker = nullptr;
};

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(MORVANE_TESTS_DIR "/common/communication/firmware/data/") + name);
    // A file that cannot be opened yields an empty array and no error, so a wrong name shows up
    // only later, in the test that uses the bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestConnectionTarget : public QObject
{
    Q_OBJECT

private slots:
    void stateAndReason_data();
    void stateAndReason();
    void requestedDisconnectAndReconnect();
    void connectToSecondPortAfterFailedOpen();
    void keepAliveEchoesOnlyAfterSilence_data();
    void keepAliveEchoesOnlyAfterSilence();
    void keepAliveDropsDeviceThatWentAway_data();
    void keepAliveDropsDeviceThatWentAway();
    void keepAliveWaitsForRunningCommand();
    void targetRegistry();
    void partsFollowIntoTheThread();
};

void TestConnectionTarget::stateAndReason_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("states");
    // In "state(s,r)" s is 1 for a connection made and 2 for one refused or ended. With 2, r gives
    // the cause as these rows produce it: 1 when no connection came about, 2 when the link was
    // dropped, 3 when it closed by itself.
    QTest::newRow("connected") << "connect" << QStringList{"state(1,0)"};
    QTest::newRow("port does not open") << "missing port" << QStringList{"state(2,1)"};
    QTest::newRow("connect refused while busy") << "busy" << QStringList{"state(1,0)", "state(2,1)"};
    QTest::newRow("link dropped") << "drop" << QStringList{"state(1,0)", "state(2,2)"};
    QTest::newRow("link closed unexpectedly") << "close" << QStringList{"state(1,0)", "state(2,3)"};
    QTest::newRow("link used up by a firmware upload") << "firmware" << QStringList{"state(1,0)", "state(2,2)"};
}

void TestConnectionTarget::stateAndReason()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, states);

    TargetBench bench;
    if (scenario == "missing port") {
        bench.attachToTarget(kMissingPort);
    } else {
        QVERIFY(bench.attachAndConnect());
        if (scenario == "busy") {
            // A command with a reply time of 1000 ms keeps the engine occupied, so the link
            // offered next cannot be connected and is reported as "state(2,1)".
            QVERIFY(bench.run(EngineOperation::command(DeviceEngineBench::request(DeviceEngineBench::kSlow, 1000))));
            QPointer<CInterface> refused = bench.attachToTarget();
            QTRY_VERIFY(refused.isNull()); // not used, so not kept either
        } else if (scenario == "drop") {
            bench.comm.run([&] { bench.target->dropLink(); });
        } else if (scenario == "close") {
            bench.comm.run([&] { bench.engine->link()->close(); });
        } else if (scenario == "firmware") {
            GaugeBootloaderSimulator loader(bench.pty);
            auto file = std::make_shared<S19FirmwareFileDataIterator>(fixture("three_lines.S19"));
            loader.setLineCount(file->count());
            QVERIFY(bench.run(EngineOperation::firmwareUpload(file)));
            // The wait stays inside this branch because the loader is a local of it: leaving
            // earlier would destroy the simulator in the middle of the upload.
            QTRY_COMPARE(bench.recorder.count("fwFinished(1)"), 1);
        }
    }
    QTRY_COMPARE(bench.states(), states);
    // The list already matches at this point. Letting the engine run empty and waiting a little
    // longer gives a surplus state change time to arrive, which the second comparison would catch.
    QVERIFY(bench.idle());
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(bench.states(), states);
}

void TestConnectionTarget::requestedDisconnectAndReconnect()
{
    TargetBench bench;
    QVERIFY(bench.attachAndConnect());
    auto request = [&](int op) {
        return bench.comm.run([&] { return bench.target->requestOperation(ConnectionOperation(op)); });
    };

    // One at a time: the second request goes in the same turn of the
    // communication thread, before the first can have finished.
    auto requestTwice = [&](int first, int second) {
        return bench.comm.run([&] {
            const bool accepted = bench.target->requestOperation(ConnectionOperation(first));
            return accepted && !bench.target->requestOperation(ConnectionOperation(second));
        });
    };
    QVERIFY(requestTwice(DisconnectOperation, ConnectOperation));
    // A requested disconnect or reconnect is answered with "finished(true)" alone. No state entry
    // is added, as those report changes nobody asked for through requestOperation.
    QTRY_COMPARE(bench.states(), QStringList({"state(1,0)", "finished(true)"}));
    QVERIFY(requestTwice(ConnectOperation, ConnectOperation));
    QTRY_COMPARE(bench.states(), QStringList({"state(1,0)", "finished(true)", "finished(true)"}));
    // An operation number that is neither of the two used above is refused and leaves no entry:
    // the count of 4 expected below is the three entries so far plus the next disconnect's.
    QVERIFY(!request(7));

    // A reconnect that fails drops the link: reported as dropped otherwise.
    QVERIFY(request(DisconnectOperation));
    // The disconnect has to be complete before the pty is unplugged. On a link still open, the
    // unplugging itself would be reported as a loss, and the failing reconnect would not be what
    // is tested.
    QTRY_COMPARE(bench.states().size(), 4);
    bench.pty.unplug();
    QVERIFY(request(ConnectOperation));
    // Skips the four entries already checked. The failed operation is reported first and the lost
    // link after it.
    QTRY_COMPARE(bench.states().mid(4), QStringList({"finished(false)", "state(2,3)"}));
    QVERIFY(!bench.engineLink());
}

void TestConnectionTarget::connectToSecondPortAfterFailedOpen()
{
    TargetBench bench;
    QPointer<CInterface> stale = bench.attachToTarget(kMissingPort);
    QTRY_COMPARE(bench.states(), QStringList({"state(2,1)"}));
    QVERIFY(bench.idle());

    QPointer<CInterface> fresh = bench.attachToTarget();
    QTRY_COMPARE(bench.states(), QStringList({"state(2,1)", "state(1,0)"}));
    // A QPointer turns null when its object is destroyed, so this shows that the link that failed
    // to open was deleted after its replacement and not kept beside it.
    QTRY_VERIFY(stale.isNull());
    const ConnectionInfo info = bench.comm.run([&] { return bench.target->connectionInfo(); });
    QVERIFY(info.hasSerial());
    QCOMPARE(info.serial().portName(), SerialConnectionInfo::normalizedPortName(bench.pty.slavePath()));
    // The state alone does not show that the new link carries data, so a command is sent through
    // it and counted once on the device's side.
    QVERIFY(bench.run(EngineOperation::command(DeviceEngineBench::request(DeviceEngineBench::kPing))));
    QTRY_COMPARE(bench.layer.events(), QStringList({"succeeded:1"}));
    QCOMPARE(bench.sim.count("PING"), 1);

    // A link offered while connected is not used, so it is not kept either,
    // and the record goes on naming the link in use.
    QVERIFY(bench.idle());
    QPointer<CInterface> spare = bench.attachToTarget(kMissingPort);
    QTRY_VERIFY(spare.isNull());
    QCOMPARE(bench.engineLink(), fresh.data());
    QCOMPARE(bench.comm.run([&] { return bench.target->connectionInfo(); }).serial().portName(),
             info.serial().portName());
}

void TestConnectionTarget::keepAliveEchoesOnlyAfterSilence_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("chatter");
    QTest::addColumn<bool>("echoes");
    QTest::newRow("quiet link, enabled") << true << false << true;
    QTest::newRow("quiet link, disabled") << false << false << false;
    QTest::newRow("talking device") << true << true << false;
}

void TestConnectionTarget::keepAliveEchoesOnlyAfterSilence()
{
    QFETCH(bool, enabled);
    QFETCH(bool, chatter);
    QFETCH(bool, echoes);

    TargetBench bench;
    QVERIFY(bench.attachAndConnect());
    bench.enableEcho(enabled);
    QTimer talk;
    QObject::connect(&talk, &QTimer::timeout, [&] { bench.sim.sendLine("12.5"); });
    // With a silence of 300 ms the device talks every 60 ms, so the quiet time is interrupted well
    // before it is up. The timer fires while the test's event loop turns, which the waits below
    // see to.
    if (chatter)
        talk.start(kSilenceMs / 5);

    if (echoes) {
        // Two echoes are needed to measure the gap between them. At 300 ms of silence they have
        // 3000 ms to appear, before the suite's scaling.
        QTRY_VERIFY_WITH_TIMEOUT(bench.sim.count("SJ") >= 2, TestSupport::scaledMs(kSilenceMs * 10));
        // Each echo follows a full spell of silence.
        const QList<qint64> times = bench.sim.times("SJ");
        QVERIFY(times.at(1) - times.at(0) >= kSilenceMs);
        QVERIFY(bench.recorder.entries().contains("echo(0)"));
    } else {
        // Three full spells of silence pass, 900 ms at 300 ms each, so an echo that was wrongly
        // due would have gone out by now.
        QTest::qWait(TestSupport::scaledMs(kSilenceMs * 3));
        QCOMPARE(bench.sim.count("SJ"), 0);
    }
    talk.stop();
    QCOMPARE(bench.states(), QStringList({"state(1,0)"}));
}

void TestConnectionTarget::keepAliveDropsDeviceThatWentAway_data()
{
    QTest::addColumn<bool>("unplug");
    QTest::addColumn<QString>("drop");
    // A silent device is dropped by its unanswered echo (a failure); a port
    // that reports its own loss is dropped at once, before any echo.
    QTest::newRow("device stops answering: the keep-alive") << false << "state(2,2)";
    QTest::newRow("device side of the pty gone: at once") << true << "state(2,3)";
}

void TestConnectionTarget::keepAliveDropsDeviceThatWentAway()
{
    QFETCH(bool, unplug);
    QFETCH(QString, drop);
    TargetBench bench;
    QVERIFY(bench.attachAndConnect());
    // Taken before the loss, because the engine no longer gives out the link afterwards. It turns
    // null once the dropped link is really deleted.
    QPointer<CInterface> link = bench.engineLink();
    bench.enableEcho(true);
    if (unplug)
        bench.pty.unplug();
    else
        bench.sim.ignore("SJ");

    QTRY_COMPARE_WITH_TIMEOUT(bench.states(), QStringList({"state(1,0)", drop}), TestSupport::scaledMs(3000));
    QTRY_VERIFY(link.isNull());
    // "echo(1)" marks an echo without a proper answer. It must be there when the device fell
    // silent and must be absent when the port reported its own loss, which proves that the two
    // drops took different paths.
    QCOMPARE(bench.recorder.entries().contains("echo(1)"), !unplug);
}

void TestConnectionTarget::keepAliveWaitsForRunningCommand()
{
    TargetBench bench;
    QVERIFY(bench.attachAndConnect());
    bench.enableEcho(true);
    // A command that outlasts the silence: the echo is refused meanwhile and
    // nothing is dropped.
    QVERIFY(bench.run(EngineOperation::command(DeviceEngineBench::request(DeviceEngineBench::kSlow, kSilenceMs * 3))));
    // Two spells of silence into a command that lasts three: at 300 ms each, this looks at 600 ms
    // of 900. An echo has come due by then, yet none may have reached the device.
    QTest::qWait(kSilenceMs * 2);
    QCOMPARE(bench.sim.count("SJ"), 0);
    QTRY_COMPARE(bench.layer.events(), QStringList({"failed:2:3"}));
    // The command has timed out, which must not end the connection. The checker goes on by itself,
    // and the device answers its echo this time.
    QTRY_VERIFY(bench.sim.count("SJ") >= 1);
    QCOMPARE(bench.states(), QStringList({"state(1,0)"}));
}

void TestConnectionTarget::targetRegistry()
{
    TargetManager manager;
    // A null of the pointer's own type, so that both sides of each comparison have the same type.
    DevEngineTarget* none = nullptr;
    QCOMPARE(manager.target(0), none);
    TargetBench bench;
    manager.setTarget(0, bench.target);
    QCOMPARE(manager.target(0), bench.target);
    QCOMPARE(manager.target(1), none);
    // The manager is declared before the bench and outlives it, so the entry is emptied while the
    // target still exists.
    manager.setTarget(0, nullptr);
    QCOMPARE(manager.target(0), none);
}

void TestConnectionTarget::partsFollowIntoTheThread()
{
    TargetBench bench;
    QCOMPARE(bench.target->thread(), bench.comm.thread());
    QCOMPARE(bench.checker->thread(), bench.comm.thread());
    QCOMPARE(bench.checker->timer()->thread(), bench.comm.thread());

    // Built here and moved, as the device context moves its devices.
    auto* checker = new EchoChecker(bench.engine, DeviceEngineBench::echoRequest(), nullptr, kSilenceMs);
    checker->moveToThread(bench.comm.thread());
    // moveToThread takes an object's children along and leaves other objects behind. A timer that
    // stayed in the test's thread could not be started from the communication thread, and the
    // checker would never send an echo.
    QCOMPARE(checker->timer()->thread(), bench.comm.thread());
    bench.comm.destroy(checker);
}

QTEST_GUILESS_MAIN(TestConnectionTarget)
#include "tst_connectiontarget.moc"
