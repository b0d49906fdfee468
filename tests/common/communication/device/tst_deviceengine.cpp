/*
 * Tests the device engine from its queue rules up to its behaviour on simulated serial and network
 * links. The admission tests use OperationScheduler alone and then a running engine. Most others
 * hand operations over with bench.run, which tells whether the queue took them, and then wait for
 * the outcome. Command outcomes reach the device layer as text such as "succeeded:1"; connection,
 * echo, in-band, settings and firmware outcomes reach the recorder as signals. What really went
 * over the line is read from the simulator. Acceptance and outcome are separate matters: a command
 * taken without a link still ends as "notSent".
 */
#include "common/communication/device/DeviceEngineComposed.h"
#include "common/communication/engine/CommandEngine.h"
#include "common/communication/firmware/S19FirmwareFileDataIterator.h"
#include "common/communication/firmware/StandardFirmwareUploader.h"
#include "common/communication/links/CRS232.h"
#include "common/communication/links/IInterfaceSettings.h"
#include "common/communication/log/Logger.h"
#include "tests/support/LineDeviceSimulator.h"
#include "tests/support/LoopbackTcpPeer.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/CommThread.h"
#include "tests/support/device/DeviceEngineBench.h"
#include "tests/support/device/GaugeBootloaderSimulator.h"
#include "tests/support/device/LoopbackNetworkLink.h"
#include "tests/support/device/PtyBaudRate.h"
#include "tests/support/device/RecordingDeviceLayer.h"
#include "tests/support/device/SignalRecorder.h"

#include <QFile>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace Common::Communication;
using namespace TestSupport;

namespace {

constexpr int kPing = DeviceEngineBench::kPing;
constexpr int kSlow = DeviceEngineBench::kSlow;
constexpr int kUnknown = DeviceEngineBench::kUnknown;
// A pseudo kind of the admission table: an urgent command.
constexpr int kUrgent = 100;
using EngineBench = DeviceEngineBench;

DevCommandInfo<> request(int id, int timeoutMs = 1000)
{
    return DeviceEngineBench::request(id, timeoutMs);
}

DevCommandInfo<> echoRequest()
{
    return DeviceEngineBench::echoRequest();
}

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(MORVANE_TESTS_DIR "/common/communication/firmware/data/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDeviceEngine : public QObject
{
    Q_OBJECT

private slots:
    void admission_data();
    void admission();
    void admissionOnTheEngineThread_data();
    void admissionOnTheEngineThread();
    void echoThenQueuedCommandRunInOrder();
    void urgentCommandGoesOutAtOnce_data();
    void urgentCommandGoesOutAtOnce();
    void urgentCommandGoesBeforeACommandNotYetWritten();
    void dropWaitsInFrontAndRefusesEverything();
    void commandOutcomes_data();
    void commandOutcomes();
    void connectionLifecycle();
    void staleLinkOfFailedOpenIsReplaced();
    void lateLinkReportDoesNotEndNextOperation();
    void inbandMessagesOnModuleLink();
    void settingsOperation();
    void firmwareOperation_data();
    void firmwareOperation();
    void everyMemberFollowsIntoTheThread();
};

void TestDeviceEngine::admission_data()
{
    QTest::addColumn<int>("current");   // -1 none
    QTest::addColumn<int>("waiting");   // -1 none
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("result");    // 0 queued, 1 made current, 2 refused, 3 overtakes
    QTest::addColumn<QList<int>>("order");

    using K = EngineOperation;
    const int urgent = kUrgent;
    // The overtaken command stays first in the order, as it is still current when the urgent one
    // is added. Result 3 tells the caller to cut it short, whereas a plain 0 would let it run its
    // time.
    QTest::newRow("urgent overtakes a command") << int(K::Command) << -1 << urgent << 3 << QList<int>{K::Command, urgent};
    // The waiting command is missing from the order: an urgent operation removes it from the
    // queue, so it does not run after the stop.
    QTest::newRow("urgent overtakes an echo, the command behind it withdrawn") << int(K::Echo) << int(K::Command) << urgent << 3 << QList<int>{K::Echo, urgent};
    // A connect is not cut short. The urgent command is queued behind it with result 0 and runs
    // when the connect has ended.
    QTest::newRow("urgent waits only for a connect") << int(K::Connect) << -1 << urgent << 0 << QList<int>{K::Connect, urgent};
    QTest::newRow("urgent after a waiting drop is refused") << int(K::Command) << int(K::DropInterface) << urgent << 2 << QList<int>{K::Command, K::DropInterface};
    QTest::newRow("idle takes anything") << -1 << -1 << int(K::Command) << 1 << QList<int>{K::Command};
    QTest::newRow("idle takes an echo") << -1 << -1 << int(K::Echo) << 1 << QList<int>{K::Echo};
    QTest::newRow("command refuses command") << int(K::Command) << -1 << int(K::Command) << 2 << QList<int>{K::Command};
    QTest::newRow("command refuses echo") << int(K::Command) << -1 << int(K::Echo) << 2 << QList<int>{K::Command};
    QTest::newRow("connect refuses raw bytes") << int(K::Connect) << -1 << int(K::SendBytes) << 2 << QList<int>{K::Connect};
    QTest::newRow("drop waits behind a command") << int(K::Command) << -1 << int(K::DropInterface) << 0 << QList<int>{K::Command, K::DropInterface};
    QTest::newRow("echo lets one command wait") << int(K::Echo) << -1 << int(K::Command) << 0 << QList<int>{K::Echo, K::Command};
    QTest::newRow("echo lets a firmware upload wait") << int(K::Echo) << -1 << int(K::FirmwareUpload) << 0 << QList<int>{K::Echo, K::FirmwareUpload};
    QTest::newRow("echo lets a settings operation wait") << int(K::Echo) << -1 << int(K::Settings) << 0 << QList<int>{K::Echo, K::Settings};
    QTest::newRow("echo refuses an echo") << int(K::Echo) << -1 << int(K::Echo) << 2 << QList<int>{K::Echo};
    QTest::newRow("only one behind an echo") << int(K::Echo) << int(K::Command) << int(K::Disconnect) << 2 << QList<int>{K::Echo, K::Command};
    // The drop is put in front of the command that was already waiting, so the order differs from
    // the order of arrival. The command is not withdrawn and still gets its turn.
    QTest::newRow("drop jumps the queue") << int(K::Echo) << int(K::Command) << int(K::DropInterface) << 0 << QList<int>{K::Echo, K::DropInterface, K::Command};
    QTest::newRow("running drop refuses all") << int(K::DropInterface) << -1 << int(K::Connect) << 2 << QList<int>{K::DropInterface};
    QTest::newRow("running drop refuses a drop") << int(K::DropInterface) << -1 << int(K::DropInterface) << 2 << QList<int>{K::DropInterface};
    QTest::newRow("waiting drop refuses a drop") << int(K::Command) << int(K::DropInterface) << int(K::DropInterface) << 2 << QList<int>{K::Command, K::DropInterface};
    QTest::newRow("waiting drop refuses a command") << int(K::Echo) << int(K::DropInterface) << int(K::Command) << 2 << QList<int>{K::Echo, K::DropInterface};
}

// Applies the rules to a bare scheduler, without thread, link or device. Up to three operations
// are added, then the queue is run empty by hand and compared with the expected order.
void TestDeviceEngine::admission()
{
    QFETCH(int, current);
    QFETCH(int, waiting);
    QFETCH(int, added);
    QFETCH(int, result);
    QFETCH(QList<int>, order);

    auto make = [](int kind) {
        switch (kind) {
        case EngineOperation::Connect: return EngineOperation::connect();
        case EngineOperation::Disconnect: return EngineOperation::disconnect();
        case EngineOperation::Echo: return EngineOperation::echo(echoRequest());
        case EngineOperation::SendBytes: return EngineOperation::sendBytes("x");
        case EngineOperation::DropInterface: return EngineOperation::dropInterface();
        // No firmware or settings function is needed, because the scheduler only queues these
        // operations here and nothing carries them out.
        case EngineOperation::FirmwareUpload: return EngineOperation::firmwareUpload(nullptr);
        case EngineOperation::Settings: return EngineOperation::settings({});
        case kUrgent: return EngineOperation::urgentCommand(request(kPing));
        default: return EngineOperation::command(request(kPing));
        }
    };
    // An urgent command has the same kind as an ordinary one and differs by its flag, so it is
    // mapped to kUrgent here. Otherwise the orders could not tell the two apart.
    auto kindOf = [](const EngineOperation& op) { return op.isUrgent() ? kUrgent : int(op.kind()); };
    OperationScheduler scheduler;
    // An empty scheduler must make the first operation current, and the next one must be queued. A
    // row whose starting position is not reached this way fails here, before the rule under test.
    if (current >= 0)
        QCOMPARE(scheduler.add(make(current)), int(OperationScheduler::MadeCurrent));
    if (waiting >= 0)
        QCOMPARE(scheduler.add(make(waiting)), int(OperationScheduler::Queued));
    QCOMPARE(scheduler.add(make(added)), result);

    // The order in which the operations then run.
    QList<int> ran;
    if (scheduler.current()) {
        ran << kindOf(*scheduler.current());
        // Each advance() ends the current operation and brings up the next one, until none is
        // left. With an echo current, a command waiting and a drop added, the loop collects echo,
        // drop, command.
        while (scheduler.advance())
            ran << kindOf(*scheduler.current());
    }
    QCOMPARE(ran, order);
    QVERIFY(!scheduler.current());
}

void TestDeviceEngine::admissionOnTheEngineThread_data()
{
    // The current operation is held in flight by a device that stays silent
    // (a command, an echo) or by a link that takes long to settle (a connect).
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("waiting");
    QTest::addColumn<QString>("added");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("idle") << "" << "" << "command" << true << QStringList{"command"};
    QTest::newRow("command refuses command") << "command" << "" << "command" << false << QStringList{"command"};
    QTest::newRow("command refuses echo") << "command" << "" << "echo" << false << QStringList{"command"};
    QTest::newRow("drop waits behind command") << "command" << "" << "drop" << true << QStringList{"command", "drop"};
    QTest::newRow("waiting drop refuses drop") << "command" << "drop" << "drop" << false << QStringList{"command", "drop"};
    QTest::newRow("echo lets a command wait") << "echo" << "" << "command" << true << QStringList{"echo", "command"};
    QTest::newRow("echo refuses echo") << "echo" << "" << "echo" << false << QStringList{"echo"};
    QTest::newRow("one behind an echo") << "echo" << "command" << "settings" << false << QStringList{"echo", "command"};
    QTest::newRow("drop jumps the queue") << "echo" << "command" << "drop" << true << QStringList{"echo", "drop", "command"};
    // The link's settling time keeps the connect current here; a device's silence could not, since
    // a connect sends it nothing to answer.
    QTest::newRow("connect refuses disconnect") << "connect" << "" << "disconnect" << false << QStringList{"connect"};
}

void TestDeviceEngine::admissionOnTheEngineThread()
{
    QFETCH(QString, current);
    QFETCH(QString, waiting);
    QFETCH(QString, added);
    QFETCH(bool, accepted);
    QFETCH(QStringList, order);

    EngineBench bench;
    // An echo sent as "SJ" gets no answer and so stays current for its full reply time of 400 ms,
    // long enough to add the other operations behind it.
    bench.sim.ignore("SJ");
    if (current == "connect") {
        // A link that settles for long keeps its connect current.
        QPointer<CInterface> slow = bench.comm.run([&]() -> CInterface* {
            auto* link = new CRS232(bench.pty.slavePath(), 9600, QString(), nullptr, 1000);
            bench.engine->setInterface(link);
            return link;
        });
        // The link is set but not connected. The connect that the row asks for is started further
        // down and stays current while the link settles.
        QVERIFY(slow);
    } else {
        QVERIFY(bench.connectLink());
    }

    const QMap<QString, int> kinds{{"command", EngineOperation::Command}, {"echo", EngineOperation::Echo},
                                   {"drop", EngineOperation::DropInterface}, {"connect", EngineOperation::Connect},
                                   {"disconnect", EngineOperation::Disconnect}, {"settings", EngineOperation::Settings}};
    auto make = [](const QString& name) {
        if (name == "command")
            return EngineOperation::command(request(kSlow, 400));
        if (name == "echo")
            return EngineOperation::echo(DeviceEngineBench::echoRequest(400));
        if (name == "drop")
            return EngineOperation::dropInterface();
        if (name == "connect")
            return EngineOperation::connect();
        if (name == "disconnect")
            return EngineOperation::disconnect();
        return EngineOperation::settings([](IInterfaceSettings*) {});
    };
    // Which operation became current, in order, whichever thread made it so.
    QMutex mutex;
    QStringList started;
    // The direct connection runs the lambda in the thread that emits the signal, at that moment. A
    // queued one could run after the engine had moved on, and current() would then name a later
    // operation or none.
    QObject::connect(bench.engine, &DeviceEngineComposed::scheduledOperation, bench.engine, [&] {
        const auto op = bench.engine->scheduler().current();
        QMutexLocker lock(&mutex);
        // Looks the name up by its kind. If there is no current operation, -1 matches no entry and
        // an empty name is added, which fails the comparison.
        started << kinds.key(op ? op->kind() : -1);
    }, Qt::DirectConnection);

    if (!current.isEmpty())
        QVERIFY(bench.run(make(current)));
    if (!waiting.isEmpty())
        QVERIFY(bench.run(make(waiting)));
    // bench.run gives the queue's answer without waiting for the outcome. The added operation
    // therefore meets the current one still in flight, held by its reply time of 400 ms or the
    // settling time of 1000 ms.
    QCOMPARE(bench.run(make(added)), accepted);

    QVERIFY(QTest::qWaitFor([&] { return !bench.engine->scheduler().current(); }, TestSupport::scaledMs(5000)));
    // The list is written under this lock by the thread that schedules, so it is read under it as
    // well.
    QMutexLocker lock(&mutex);
    QCOMPARE(started, order);
}

void TestDeviceEngine::echoThenQueuedCommandRunInOrder()
{
    EngineBench bench;
    QVERIFY(bench.connectLink());
    // Leaves just the next "SJ" unanswered. The echo stays current until its reply time is over,
    // which gives the test time to queue a command behind it.
    bench.sim.answerNext("SJ", LineDeviceSimulator::Reply::none());

    // Seen in the engine's thread at the moment the echo's outcome leaves.
    std::optional<int> currentAtEchoOutcome;
    QObject::connect(bench.engine, &DeviceEngineComposed::echoFinished, bench.engine, [&] {
        const auto op = bench.engine->scheduler().current();
        currentAtEchoOutcome = op ? op->kind() : -1;
    }, Qt::DirectConnection);

    QVERIFY(bench.run(EngineOperation::echo(echoRequest())));
    QVERIFY(bench.run(EngineOperation::command(request(kPing))));
    // One command already waits, and a single place is all there is behind an echo. The second
    // command and the second echo are both turned away, so the device gets two lines in total.
    QVERIFY(!bench.run(EngineOperation::command(request(kPing))));
    QVERIFY(!bench.run(EngineOperation::echo(echoRequest())));

    QTRY_COMPARE(bench.layer.events(), QStringList({"succeeded:1"}));
    QCOMPARE(bench.recorder.entries(), QStringList({"connected()", "echo(1)"}));
    QCOMPARE(bench.sim.receivedLines().size(), 2);
    QCOMPARE(bench.sim.receivedLines().at(0).data, QByteArray("SJ"));
    QCOMPARE(bench.sim.receivedLines().at(1).data, QByteArray("PING"));
    // The waiting command was made current before the echo's outcome was
    // signalled, so a listener cannot slip an operation in between.
    QCOMPARE(currentAtEchoOutcome, std::optional<int>(EngineOperation::Command));
    QVERIFY(bench.idle());
    QVERIFY(bench.run(EngineOperation::command(request(kPing))));
}

void TestDeviceEngine::urgentCommandGoesOutAtOnce_data()
{
    QTest::addColumn<QString>("current");       // held by a silent device
    QTest::addColumn<bool>("commandWaits");     // a command waits behind it
    QTest::addColumn<QList<QByteArray>>("wire");
    QTest::addColumn<QStringList>("events");

    // "aborted" says that the command had reached the wire before it was given up. Its one "SLOW"
    // line shows that it was not sent again after the stop.
    QTest::newRow("a command on its way gives up its resends")
        << "command" << false << QList<QByteArray>{"SLOW", "PING"}
        << QStringList{"aborted:2", "succeeded:1"};
    QTest::newRow("an echo on its way")
        << "echo" << false << QList<QByteArray>{"SJ", "PING"} << QStringList{"succeeded:1"};
    // The waiting command is reported as "notSent" and its "SLOW" is missing from the wire, so its
    // owner still gets an outcome although it was withdrawn from the queue.
    QTest::newRow("a command behind an echo never goes out")
        << "echo" << true << QList<QByteArray>{"SJ", "PING"}
        << QStringList{"notSent:2", "succeeded:1"};
}

// An urgent command (a stop) is written at once, in place of the command or
// echo on its way, and what waited behind them does not follow it.
void TestDeviceEngine::urgentCommandGoesOutAtOnce()
{
    QFETCH(QString, current);
    QFETCH(bool, commandWaits);
    QFETCH(QList<QByteArray>, wire);
    QFETCH(QStringList, events);

    EngineBench bench;
    QVERIFY(bench.connectLink());
    bench.sim.ignore("SJ");
    // Chosen long so that overtaking can be told from waiting. An unanswered echo would hold the
    // line for 5000 ms before scaling, twice the 2500 ms that the check below allows.
    const int longReplyMs = TestSupport::scaledMs(5000);
    QVERIFY(bench.run(current == "echo"
                          ? EngineOperation::echo(DeviceEngineBench::echoRequest(longReplyMs))
                          : EngineOperation::command(DeviceEngineBench::request(kSlow, longReplyMs / 2, 2))));
    if (commandWaits)
        QVERIFY(bench.run(EngineOperation::command(request(kSlow))));
    // The stop must come when the first line is already at the device. Sent earlier, it could find
    // the line unwritten, and the command would end as "notSent" instead of "aborted".
    QTRY_COMPARE(bench.sim.receivedLines().size(), 1);
    QVERIFY(bench.run(EngineOperation::urgentCommand(request(kPing))));

    // Well before the silent one's reply time ends.
    QTRY_COMPARE_WITH_TIMEOUT(bench.layer.events(), events, longReplyMs / 2);
    QVERIFY(bench.idle());
    QList<QByteArray> lines;
    for (const auto& received : bench.sim.receivedLines())
        lines << received.data;
    QCOMPARE(lines, wire);
    const QStringList echoes = bench.recorder.entries().filter("echo");
    // An overtaken echo still reports an outcome, "echo(2)", which is neither an answer (0) nor a
    // reply time that ran out (1).
    QCOMPARE(echoes, current == "echo" ? QStringList{"echo(2)"} : QStringList{});
}

// A command made current whose write is still waiting for the
// communication thread when a stop comes (a busy machine) never goes out:
// nothing the stop overtakes may reach the wire after the press.
void TestDeviceEngine::urgentCommandGoesBeforeACommandNotYetWritten()
{
    EngineBench bench;
    QVERIFY(bench.connectLink());
    bench.comm.run([&] {
        // Both in one slot of the engine's thread: the command's write is
        // only scheduled when the stop arrives.
        QVERIFY(bench.engine->requestOperation(EngineOperation::command(request(kSlow))));
        QVERIFY(bench.engine->requestOperation(EngineOperation::urgentCommand(request(kPing))));
    });

    // The slow command was current but not yet written, so it ends as "notSent"; one already on
    // the wire would be "aborted". The single line received confirms it.
    QTRY_COMPARE(bench.layer.events(), QStringList({"notSent:2", "succeeded:1"}));
    QVERIFY(bench.idle());
    QCOMPARE(bench.sim.receivedLines().size(), 1);
    QCOMPARE(bench.sim.receivedLines().at(0).data, QByteArray("PING"));
}

void TestDeviceEngine::dropWaitsInFrontAndRefusesEverything()
{
    EngineBench bench;
    QVERIFY(bench.connectLink());
    QPointer<CInterface> link = bench.engineLink();

    // The silent command holds the queue for 300 ms, so the drop has to wait and the three
    // operations after it are offered while it does.
    QVERIFY(bench.run(EngineOperation::command(request(kSlow, 300))));
    QVERIFY(bench.run(EngineOperation::dropInterface()));
    QVERIFY(!bench.run(EngineOperation::dropInterface()));
    QVERIFY(!bench.run(EngineOperation::command(request(kPing))));
    QVERIFY(!bench.run(EngineOperation::echo(echoRequest())));

    QTRY_VERIFY(bench.recorder.entries().contains("dropped()"));
    // The drop did not cut the command short: it ran into its own timeout, and only then was the
    // link given up.
    QCOMPARE(bench.layer.events(), QStringList({"failed:2:3"}));
    QTRY_VERIFY(link.isNull());
    QVERIFY(bench.idle());
    // The link is gone: what needs it is refused by the device, not the queue.
    QVERIFY(bench.run(EngineOperation::tibboInband("X")));
    QTRY_VERIFY(bench.recorder.entries().contains("inbandNotSent()"));
    QVERIFY(bench.idle());
    // The queue takes the command although no link is left, since it judges by what is running and
    // not by the connection. The refusal comes as the outcome "notSent:1".
    QVERIFY(bench.run(EngineOperation::command(request(kPing))));
    QTRY_COMPARE(bench.layer.events().last(), QStringLiteral("notSent:1"));
}

void TestDeviceEngine::commandOutcomes_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("echo");
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("echoReply");   // what the device answers "SJ" with
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("signal");

    QTest::newRow("command answered") << true << false << kPing << QByteArray() << QStringList{"succeeded:1"} << QString();
    QTest::newRow("command timed out") << true << false << kSlow << QByteArray() << QStringList{"failed:2:3"} << QString();
    QTest::newRow("command the device layer cannot build") << true << false << kUnknown << QByteArray() << QStringList{"notSent:99"} << QString();
    QTest::newRow("command without a link") << false << false << kPing << QByteArray() << QStringList{"notSent:1"} << QString();
    // The number tells how the echo ended: 0 for the right answer, 1 for none or a wrong one
    // within the reply time, 2 for an echo that could not be sent. A sample such as "12.5" is no
    // sign of life in this sense.
    QTest::newRow("echo answered") << true << true << 0 << QByteArray("MJ") << QStringList{} << "echo(0)";
    QTest::newRow("echo unanswered") << true << true << 0 << QByteArray() << QStringList{} << "echo(1)";
    QTest::newRow("echo answered by a sample") << true << true << 0 << QByteArray("12.5") << QStringList{} << "echo(1)";
    QTest::newRow("echo without a link") << false << true << 0 << QByteArray() << QStringList{} << "echo(2)";
}

void TestDeviceEngine::commandOutcomes()
{
    QFETCH(bool, linked);
    QFETCH(bool, echo);
    QFETCH(int, id);
    QFETCH(QByteArray, echoReply);
    QFETCH(QStringList, events);
    QFETCH(QString, signal);

    EngineBench bench;
    if (linked)
        QVERIFY(bench.connectLink());
    // An empty list of replies keeps the device silent, which is how the rows without an echo
    // reply get their timeout.
    bench.sim.answer("SJ", echoReply.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{echoReply});
    // Removes the "connected()" entry of the linked rows, so that the recorder holds nothing but
    // the outcome of the operation under test.
    bench.recorder.clear();

    QVERIFY(bench.run(echo ? EngineOperation::echo(echoRequest()) : EngineOperation::command(request(id))));
    if (!signal.isEmpty())
        QTRY_COMPARE(bench.recorder.entries(), QStringList{signal});
    // With no events expected this passes at once. The idle check, the short wait and the full
    // comparison after it are what would reveal an outcome that should not have come.
    QTRY_COMPARE(bench.layer.events().size(), events.size());
    QVERIFY(bench.idle());
    QTest::qWait(TestSupport::scaledMs(20));
    QCOMPARE(bench.layer.events(), events);
    if (signal.isEmpty())
        QCOMPARE(bench.recorder.entries(), QStringList());
    // The engine has moved on.
    QVERIFY(bench.run(EngineOperation::command(request(kPing))));
}

void TestDeviceEngine::connectionLifecycle()
{
    EngineBench bench;
    QVERIFY(bench.connectLink());

    QVERIFY(bench.run(EngineOperation::sendBytes("RAW\r\n")));
    QTRY_COMPARE(bench.sim.count("RAW"), 1);
    QVERIFY(bench.idle());
    QVERIFY(bench.run(EngineOperation::tibboInband("X")));  // a serial link has no module
    QVERIFY(bench.idle());
    QVERIFY(bench.run(EngineOperation::disconnect()));
    // The flag is false for a disconnection that was asked for; the close without a request at the
    // end of this test gives true.
    QTRY_COMPARE(bench.recorder.entries(),
                 QStringList({"connected()", "inbandNotSent()", "disconnected(false)"}));
    QVERIFY(bench.idle());

    // Nothing is open: raw bytes are not written, a disconnect ends silently.
    QVERIFY(bench.run(EngineOperation::sendBytes("LOST\r\n")));
    QVERIFY(bench.idle());
    QVERIFY(bench.run(EngineOperation::disconnect()));
    QVERIFY(bench.idle());

    // The same link opens again; a received block is read and logged once.
    QVERIFY(bench.run(EngineOperation::connect()));
    QTRY_COMPARE(bench.recorder.count("connected()"), 2);
    // Empties the log of the earlier traffic, so that every record counted below belongs to the
    // line sent next.
    while (bench.log.hasData())
        bench.log.takeFirst();
    bench.sim.sendLine("12.5");
    QTRY_COMPARE(bench.layer.events(), QStringList({"line:12.5"}));
    // Gives a second record of the same block time to turn up before the count. Data read or
    // logged twice would make it 2.
    QTest::qWait(TestSupport::scaledMs(50));
    int incoming = 0;
    while (bench.log.hasData()) {
        const LogRecord record = bench.log.takeFirst();
        QVERIFY(record.incoming);
        QCOMPARE(record.data, QByteArray("12.5\r\n"));
        ++incoming;
    }
    QCOMPARE(incoming, 1);
    QCOMPARE(bench.sim.count("LOST"), 0);

    // Closed under the engine without a request.
    bench.comm.run([&] { bench.engine->link()->close(); });
    QTRY_COMPARE(bench.recorder.entries().last(), QStringLiteral("disconnected(true)"));
}

void TestDeviceEngine::staleLinkOfFailedOpenIsReplaced()
{
    EngineBench bench;
    // A link never opened is replaced as well.
    QPointer<CInterface> unused = bench.attach(QStringLiteral("/dev/pts/nonexistent-port"));
    QVERIFY(unused);
    // The first link has not been opened, so the engine accepts this one in its place and the
    // first is deleted.
    QPointer<CInterface> stale = bench.attach(QStringLiteral("/dev/pts/nonexistent-port"));
    QVERIFY(stale);
    QTRY_VERIFY(unused.isNull());
    QVERIFY(bench.run(EngineOperation::connect()));
    // The failed open leaves the link with the engine; it is replaced only when the next one is
    // attached below.
    QTRY_COMPARE(bench.recorder.entries(), QStringList({"couldNotConnect()"}));
    QVERIFY(bench.idle());

    QPointer<CInterface> fresh = bench.attach();
    QVERIFY(fresh);
    QTRY_VERIFY(stale.isNull());
    QVERIFY(bench.run(EngineOperation::connect()));
    QTRY_COMPARE(bench.recorder.entries().last(), QStringLiteral("connected()"));
    QVERIFY(bench.idle());

    // An open link is kept; the offered one stays the caller's.
    QVERIFY(!bench.attach());
    QCOMPARE(bench.engineLink(), fresh.data());
}

void TestDeviceEngine::lateLinkReportDoesNotEndNextOperation()
{
    EngineBench bench;
    QVERIFY(bench.connectLink());
    // Built ahead of the drop, because the handler below runs inside the engine's thread and has
    // to set the new link and request the connect without a pause.
    QPointer<CInterface> next = bench.makeLink();
    // Runs in the engine's thread while the dropped link's closed report is
    // still on its way: the connect becomes current before that report lands.
    QObject::connect(bench.engine, &DeviceEngineComposed::droppedInterface, bench.engine, [&] {
        bench.engine->setInterface(next);
        bench.engine->requestOperation(EngineOperation::connect());
    }, Qt::DirectConnection);

    QVERIFY(bench.run(EngineOperation::dropInterface()));
    // "disconnected(true)" comes from the old link while the new connect is already current. If
    // that report ended the connect, the second "connected()" would be missing.
    QTRY_COMPARE(bench.recorder.entries(), QStringList({"connected()", "dropped()",
                                                        "disconnected(true)", "connected()"}));
    QCOMPARE(bench.engineLink(), next.data());
}

void TestDeviceEngine::inbandMessagesOnModuleLink()
{
    LoopbackTcpPeer module;
    LineDeviceSimulator device(module);
    device.answer("PING", {"PONG"});
    EngineBench bench;
    QByteArray wire;
    // Collects the bytes as the module gets them, so framing and doubled bytes stay visible.
    connect(&module, &LoopbackTcpPeer::bytesReceived, this, [&](const QByteArray& d) { wire += d; });
    QList<QByteArray> messages;
    connect(bench.engine, &DeviceEngineComposed::tibboInbandMessage, this,
            [&](const QByteArray& m) { messages << m; });

    QPointer<CInterface> link = bench.comm.run([&]() -> CInterface* {
        // Switched on before the link is handed over, so the link is set up with in-band messages
        // already in force.
        bench.engine->setTibboInbandEnabled(true);
        auto* network = new LoopbackNetworkLink(module.port());
        bench.engine->setInterface(network);
        return network;
    });
    QVERIFY(bench.run(EngineOperation::connect()));
    QTRY_COMPARE(bench.recorder.entries(), QStringList({"connected()"}));
    while (bench.log.hasData())
        bench.log.takeFirst();

    // Out: the message framed for the module, device data with 0xFF doubled.
    QVERIFY(bench.run(EngineOperation::tibboInband("OK")));
    QVERIFY(bench.idle());
    // The literal is split because a hex escape takes every hex digit that follows, and the A
    // would be read as part of it. The four bytes are FF, A, CR and LF.
    QVERIFY(bench.run(EngineOperation::sendBytes(QByteArray("\xFF" "A\r\n", 4))));
    QVERIFY(bench.idle());
    // Ten bytes in all: FF 02 O K CR for the message, then FF FF A CR LF for the data, whose
    // single FF was doubled so that it cannot be taken for the start of a message.
    QTRY_COMPARE(wire, QByteArray("\xFF\x02OK\r\xFF\xFF" "A\r\n", 10));
    QCOMPARE(bench.recorder.entries().last(), QStringLiteral("inbandSent()"));

    // In: a module message is told apart from the device's reply.
    QVERIFY(bench.run(EngineOperation::command(request(kPing))));
    // Arrives while the command may still be waiting for its reply. The message must be taken out
    // of the stream, or the device's "PONG" would no longer be recognised.
    module.write(QByteArray("\xFF\x02" "XY\r", 5));
    QTRY_COMPARE(messages, QList<QByteArray>({"XY"}));
    QTRY_COMPARE(bench.layer.events(), QStringList({"succeeded:1"}));

    QStringList logged;
    while (bench.log.hasData()) {
        const LogRecord r = bench.log.takeFirst();
        // The log also holds the command and its reply, which are left out. The in-band messages
        // are matched as bare text, so a record still carrying its frame would not count.
        if (r.data == "OK" || r.data == "XY")
            logged << QStringLiteral("%1 %2").arg(r.incoming ? "IN" : "OUT", QString::fromLatin1(r.data));
    }
    QCOMPARE(logged, QStringList({"OUT OK", "IN XY"}));
    QVERIFY(link); // the wrapper holds it
}

void TestDeviceEngine::settingsOperation()
{
    EngineBench bench;
    // A pointer that is not null and is never followed. It tells a function called with null from
    // one that was not called at all, in which case the value would remain.
    IInterfaceSettings* seen = reinterpret_cast<IInterfaceSettings*>(1);
    QVERIFY(bench.run(EngineOperation::settings([&](IInterfaceSettings* s) { seen = s; })));
    QTRY_COMPARE(bench.recorder.entries(), QStringList({"settings()"}));
    // Without a link the operation is still carried out and reported, and its function gets null.
    // A settings function must therefore check its argument, as the second one below does.
    QCOMPARE(seen, nullptr);
    QVERIFY(bench.idle());

    QVERIFY(bench.connectLink());
    bool set = false;
    QVERIFY(bench.run(EngineOperation::settings([&](IInterfaceSettings* s) {
        set = s && s->set(IInterfaceSettings::BaudRate, 19200);
    })));
    // The function writes to a local variable from the engine's thread, so the test waits for the
    // second "settings()" before it reads the result or leaves the scope.
    QTRY_COMPARE(bench.recorder.count("settings()"), 2);
    QVERIFY(set);
    // Asks the terminal itself for its speed, since set() returning true does not show that the
    // port was changed.
    QCOMPARE(ptyBaudRate(bench.pty.slavePath()), 19200);
}

void TestDeviceEngine::firmwareOperation_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("outcomes");
    QTest::newRow("upload") << true << "five_lines.S19"
                            << QStringList{"fwState(1)", "fwState(2)", "fwFinished(1)"};
    // The refusal comes with a single "fwFinished(0)" and no state entries, as in the row without
    // a link. The link is given up all the same.
    QTest::newRow("empty file refused, link used up") << true << QString() << QStringList{"fwFinished(0)"};
    QTest::newRow("no link") << false << "five_lines.S19" << QStringList{"fwFinished(0)"};
}

void TestDeviceEngine::firmwareOperation()
{
    QFETCH(bool, linked);
    QFETCH(QString, file);
    QFETCH(QStringList, outcomes);

    EngineBench bench;
    GaugeBootloaderSimulator loader(bench.pty, bench.pty.slavePath());
    const QByteArray bytes = file.isEmpty() ? QByteArray() : fixture(file);
    auto firmware = std::make_shared<S19FirmwareFileDataIterator>(bytes);
    // The simulated loader is told how many lines to expect, taken from the same iterator that the
    // upload will use.
    loader.setLineCount(firmware->count());
    QPointer<CInterface> link;
    if (linked) {
        QVERIFY(bench.connectLink());
        link = bench.engineLink();
    }
    bench.recorder.clear();

    QVERIFY(bench.run(EngineOperation::firmwareUpload(firmware)));
    QTRY_COMPARE_WITH_TIMEOUT(bench.recorder.entries(), outcomes, TestSupport::scaledMs(5000));
    // All the lines joined must equal the file byte for byte. Without a link the loader must have
    // received nothing, even though the file has content.
    QCOMPARE(loader.firmwareLines().join(), linked ? bytes : QByteArray());
    QVERIFY(bench.idle());
    QTRY_VERIFY(link.isNull());
    // The command engine goes together with the link, so ordinary commands are impossible until a
    // new link is set.
    QVERIFY(!bench.comm.run([&] { return bench.engine->commandEngine(); }));

    // A new link is needed and works.
    loader.reset();
    // The upload has taken the old link, so the bench attaches and opens another. The ping that
    // follows shows that the engine has a working command engine again.
    QVERIFY(bench.connectLink());
    QVERIFY(bench.run(EngineOperation::command(request(kPing))));
    QTRY_COMPARE(bench.layer.events(), QStringList({"succeeded:1"}));
}

void TestDeviceEngine::everyMemberFollowsIntoTheThread()
{
    PtyPair pty;
    LineDeviceSimulator sim(pty);
    sim.answer("PING", {"PONG"});
    RecordingDeviceLayer layer;
    layer.addCommand(kPing, "PING", "PONG");
    Logger log;
    // Declared after the layer and the log, so the thread object is destroyed before the things
    // the engine uses from within that thread.
    CommThread comm;

    // Built in this thread, as a device object builds its parts, then moved.
    auto* uploader = new StandardFirmwareUploader(DeviceEngineBench::fastUploads());
    auto* engine = new DeviceEngineComposed({layer, layer, layer, *uploader, log});
    auto* link = new CRS232(pty.slavePath(), 9600, QString(), nullptr,
                            SimulatedSerialDevice::kTestSettlingTimeMs);
    QVERIFY(engine->setInterface(link));
    // Engine and uploader are moved one by one, and both calls come from the thread that still
    // owns them, as Qt demands. The link and the command engine get no call of their own and must
    // follow the engine.
    uploader->moveToThread(comm.thread());
    engine->moveToThread(comm.thread());

    QCOMPARE(engine->thread(), comm.thread());
    QCOMPARE(engine->commandEngine()->thread(), comm.thread());
    QCOMPARE(link->thread(), comm.thread());
    QCOMPARE(uploader->engine()->thread(), comm.thread());
    // A timer left in the test's thread could not be started by the uploader after the move, so
    // its thread is checked separately from the uploader's engine.
    QCOMPARE(uploader->finishTimer()->thread(), comm.thread());

    SignalRecorder recorder;
    recorder.record(engine, &DeviceEngineComposed::connectedToDevice, "connected");
    // Called straight from the test's thread, without the bench's detour through the communication
    // thread. The engine accepts the request there and does the work in its own thread.
    QVERIFY(engine->requestOperation(EngineOperation::connect()));
    QTRY_COMPARE(recorder.entries(), QStringList({"connected()"}));
    QVERIFY(engine->requestOperation(EngineOperation::command(request(kPing))));
    QTRY_COMPARE(layer.events(), QStringList({"succeeded:1"}));

    // The engine was built on the uploader and goes first. Both are destroyed in the communication
    // thread, where they live since the move.
    comm.destroy(engine);
    comm.destroy(uploader);
}

QTEST_GUILESS_MAIN(TestDeviceEngine)
#include "tst_deviceengine.moc"
