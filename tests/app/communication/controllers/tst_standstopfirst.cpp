#include "app/communication/controllers/HLForcemeterController.h"
#include "app/communication/controllers/HLStandController.h"
#include "app/communication/controllers/LinkReleasePreparer.h"
#include "app/communication/stand/NStand.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/TaskManager.h"
#include "app/shell/context/StandLossWarning.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/StandActions.h"
#include "tests/support/device/StandDeviceBench.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace Ryn;
using Ryn::Stand::HLStandController;
using Reply = TestSupport::LineDeviceSimulator::Reply;

namespace {

// How the stand answers once the commands of a row begin.
enum Answers {
    Late,
    LosesOne,
    Never,
    EchoUnanswered,
    LateStopLost,
    // The stream's end loses its answer once.
    StreamEndLost,
    // The target's every write unanswered; the stop is answered.
    TargetUnanswered,
    // The target's writes time out, its late OK comes just after the stop
    // went out, and the stop's own answer is lost.
    TargetLateAfterTimeout,
};
// How the stand answers a target on its way when the stop overtakes it.
enum TargetFate {
    // Carried out, its answer lost; everything else answered at once.
    TargetAnswerLost,
    // Every answer late; the target refused.
    TargetRefusedLate,
};
// Which stop the user gives.
enum StopKind { ForceStop, StopTest, Release };
// Where the row begins.
enum Setup { Manual, Run, AtReady };

// Long enough that a late answer still counts and the test never waits for
// a reply time unless the stand gives no answer.
const int kReplyMs = TestSupport::scaledMs(2000);
const int kLateMs = TestSupport::scaledMs(500);
const int kEchoSilenceMs = TestSupport::scaledMs(300);

// What moves the crosshead or programs the stand.
const QList<QByteArray> kMoving{"SetPosition", "FindHomePos", "StartAndSend", "StartSending",
                                "SetSendingConfig", "SetActiveProfile", "Reset()",
                                "ResetTravelDistance", "GetForce"};

bool moves(const QByteArray& line)
{
    return std::any_of(kMoving.cbegin(), kMoving.cend(),
                       [&line](const QByteArray& name) { return line.startsWith(name); });
}

// The controller, its task queue and the release step over the stand's
// device object and engine in a communication thread, on a pseudo-terminal
// to the simulated stand.
struct Fixture
{
    Fixture() : bench(kReplyMs, kEchoSilenceMs)
    {
        Communication::Stand::registerTaskMetaTypes();
        controller.setDevice(bench.device);
        controller.setConnectionCheck(false);
        release.setStandDevice(bench.device);
        QObject::connect(&controller, &HLStandController::error, &bench.context,
                         [this](const QVariant& v) {
                             errors << Communication::Stand::ExecError::fromVariant(v).code;
                         });
    }

    bool reach(Setup setup)
    {
        if (!bench.connectLink()
            || !QTest::qWaitFor([&] { return controller.state() == HLStandController::Ready; },
                                TestSupport::scaledMs(5000)))
            return false;
        if (setup == Manual) {
            controller.startManual(50);
            return QTest::qWaitFor(
                [&] { return controller.transmissionState() == HLStandController::Listening; },
                TestSupport::scaledMs(5000));
        }
        if (setup == Run) {
            controller.start(App::Peak, 0, 100);
            return QTest::qWaitFor(
                [&] { return controller.runState() == HLStandController::Running; },
                TestSupport::scaledMs(5000));
        }
        return true;
    }

    QList<QByteArray> wireFrom(int from) const { return bench.receivedLines().mid(from); }

    TestSupport::StandDeviceBench bench;
    TaskManager queue;
    HLStandController controller{queue};
    HLForcemeterController gauge;
    LinkReleasePreparer release{queue, controller, gauge};
    QList<int> errors;
};

} // namespace

class TestStandStopFirst : public QObject
{
    Q_OBJECT

private slots:
    void stopGoesFirst_data();
    void stopGoesFirst();
    void aNewPressSendsTheStopAgain_data();
    void aNewPressSendsTheStopAgain();
    void aStopIsSettledByItsEcho_data();
    void aStopIsSettledByItsEcho();
    void commandsAfterTheStopAreTheUsers();
    void aConfirmedReleaseStopLeavesTheStandAtRest_data();
    void aConfirmedReleaseStopLeavesTheStandAtRest();
};

void TestStandStopFirst::stopGoesFirst_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("answers");
    QTest::addColumn<QStringList>("actions");  // the first is on its way at the press
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("stops");            // Stop() lines the wire shows at least
    QTest::addColumn<bool>("notice");          // the user is told the stop is unconfirmed
    QTest::addColumn<int>("writes");           // of the first action's line in all

    QTest::newRow("force stop, late answers, a target queued")
        << int(Manual) << int(Late) << QStringList{"pos150", "pos160"} << int(ForceStop) << 1
        << false << 1;
    QTest::newRow("force stop, a lost answer, home and interval queued")
        << int(Manual) << int(LosesOne) << QStringList{"pos150", "home", "interval20"}
        << int(ForceStop) << 1 << false << 1;
    QTest::newRow("force stop, no answers, four queued")
        << int(Manual) << int(Never)
        << QStringList{"pos150", "pos160", "home", "interval20", "interval40"}
        << int(ForceStop) << 2 << false << 1;
    // The late OK of the target must not be taken for the stop's own.
    QTest::newRow("force stop, late answers, the stop's own answer lost")
        << int(Manual) << int(LateStopLost) << QStringList{"pos150", "pos160"} << int(ForceStop)
        << 2 << false << 1;
    QTest::newRow("force stop behind an unanswered echo")
        << int(AtReady) << int(EchoUnanswered) << QStringList{} << int(ForceStop) << 1 << false << 1;
    QTest::newRow("stop test behind an unanswered echo")
        << int(Run) << int(EchoUnanswered) << QStringList{} << int(StopTest) << 1 << false << 1;
    QTest::newRow("force stop while a run starts, late answers")
        << int(AtReady) << int(Late) << QStringList{"start"} << int(ForceStop) << 1 << false << 1;
    QTest::newRow("stop test while a run starts, late answers")
        << int(AtReady) << int(Late) << QStringList{"start"} << int(StopTest) << 1 << false << 1;
    // The stop is never confirmed, and the start it dropped has ended.
    QTest::newRow("force stop while a run starts, no answers")
        << int(AtReady) << int(Never) << QStringList{"start"} << int(ForceStop) << 2 << false << 1;
    QTest::newRow("release, late answers, a target queued")
        << int(Manual) << int(Late) << QStringList{"pos150", "pos160"} << int(Release) << 1
        << false << 1;
    QTest::newRow("release, no answers")
        << int(Manual) << int(Never) << QStringList{"pos150", "home"} << int(Release) << 2
        << true << 1;
    // The stream's end is no stop: the stop goes first, the stream's end
    // after it, and the page can stream again.
    QTest::newRow("force stop while the stream's end awaits its answer")
        << int(Manual) << int(StreamEndLost) << QStringList{"leave"} << int(ForceStop) << 1
        << false << 2;
    // The release ends the stream itself too. The stop's echo settles the
    // answer it took for the stream's end's: nothing is owed after it, and
    // the stream's end goes once for the release and once for the page.
    QTest::newRow("release while the stream's end awaits its answer")
        << int(Manual) << int(StreamEndLost) << QStringList{"leave"} << int(Release) << 1 << false
        << 3;
    // Owed answers are bounded: the stand's OK to the stop confirms it.
    QTest::newRow("force stop after a target's writes went unanswered")
        << int(Manual) << int(TargetUnanswered) << QStringList{"pos150"} << int(ForceStop) << 1
        << false << 1 + TestSupport::StandDeviceBench::kResends;
    // And the late OK of a command just timed out confirms no stop.
    QTest::newRow("force stop after a timeout, the target's late OK, the stop's own lost")
        << int(Manual) << int(TargetLateAfterTimeout) << QStringList{"pos150"} << int(ForceStop)
        << 2 << false << 1 + TestSupport::StandDeviceBench::kResends;
}

// Every stop goes out before anything queued, in place of the command on its
// way and of an echo, and nothing that moves the stand follows it.
void TestStandStopFirst::stopGoesFirst()
{
    QFETCH(int, setup);
    QFETCH(int, answers);
    QFETCH(QStringList, actions);
    QFETCH(int, stop);
    QFETCH(int, stops);
    QFETCH(bool, notice);
    QFETCH(int, writes);

    Fixture f;
    QVERIFY(f.reach(Setup(setup)));
    QSignalSpy unconfirmed(&f.release, &LinkReleasePreparer::stopNotConfirmed);
    int timeouts = 0;
    QObject::connect(f.bench.device, &Communication::NStand::commandFinished, &f.bench.context,
                     [&timeouts](int result, int, const QVariant&) {
                         timeouts += result != 1 && result != 2;
                     });
    TestSupport::SimulatedStand& stand = f.bench.stand;
    QByteArray onItsWay = "GetEcho()";
    const QByteArray target = "SetPosition(150,300)";
    const int resends = TestSupport::StandDeviceBench::kResends;
    switch (Answers(answers)) {
    case LateStopLost:
        stand.replaceNext("Stop()", Reply::none());
        Q_FALLTHROUGH();
    case Late:
        stand.setAnswerDelayMs(kLateMs);
        break;
    case LosesOne:
        stand.loseNextAnswer("SetPosition(150,300)");
        break;
    case Never:
        stand.setAnswering(false);
        break;
    case EchoUnanswered:
        stand.replaceNext("GetEcho()", Reply::none());
        f.controller.setConnectionCheck(true);
        break;
    case StreamEndLost:
        stand.loseNextAnswer("StopSending()");
        break;
    case TargetUnanswered:
        for (int i = 0; i <= resends; ++i)
            stand.replaceNext(target, Reply::none());
        break;
    case TargetLateAfterTimeout:
        for (int i = 0; i < resends; ++i)
            stand.replaceNext(target, Reply::none());
        stand.replaceNext(target, Reply::lines({"OK"}, kReplyMs + kLateMs));
        stand.replaceNext("Stop()", Reply::none());
        break;
    }
    // The connection's opening sends lines of its own (its stream's end).
    const int actedFrom = f.bench.receivedLines().size();
    const auto sentSinceActing = [&](const QByteArray& line) {
        return f.wireFrom(actedFrom).count(line);
    };
    for (int i = 0; i < actions.size(); ++i) {
        const QByteArray line = TestSupport::actOnStand(f.controller, actions.at(i));
        if (i == 0) {
            onItsWay = line;
            QTRY_VERIFY_WITH_TIMEOUT(sentSinceActing(line) == 1, TestSupport::scaledMs(5000));
        }
    }
    if (actions.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(stand.count(onItsWay) == 1, TestSupport::scaledMs(5000));
    if (answers == TargetUnanswered)
        QTRY_VERIFY_WITH_TIMEOUT(sentSinceActing(onItsWay) == writes, (writes + 1) * kReplyMs);
    if (answers == TargetLateAfterTimeout) {
        // The target has timed out for good.
        QTRY_VERIFY_WITH_TIMEOUT(timeouts > 0, (writes + 1) * kReplyMs);
    }

    const int pressedAt = f.bench.receivedLines().size();
    bool released = false;
    switch (StopKind(stop)) {
    case ForceStop: f.controller.forceStop(); break;
    case StopTest: f.controller.stop(); break;
    case Release:
        QVERIFY(f.release.prepareRelease([&released](bool) { released = true; }));
        break;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!f.wireFrom(pressedAt).isEmpty(), TestSupport::scaledMs(5000));
    QCOMPARE(f.wireFrom(pressedAt).first(), QByteArray("Stop()"));

    // The stop's outcome: nothing waits for a command that was dropped.
    if (stop == Release) {
        QTRY_VERIFY_WITH_TIMEOUT(released, TestSupport::scaledMs(15000));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(f.controller.state() != HLStandController::ForceStopping
                                     && f.controller.runState() != HLStandController::Stopping,
                                 TestSupport::scaledMs(15000));
    }
    // No run is left starting: the stop dropped its start.
    QVERIFY(f.controller.runState() != HLStandController::Starting);
    // Late answers still owed have come, and anything left would have gone out.
    QTRY_VERIFY_WITH_TIMEOUT(!stand.isSending(), TestSupport::scaledMs(5000));
    QTest::qWait(2 * kLateMs);
    const QList<QByteArray> after = f.wireFrom(pressedAt);
    QVERIFY2(std::none_of(after.cbegin(), after.cend(), moves), after.join(' ').constData());
    QVERIFY2(after.count("Stop()") >= stops, after.join(' ').constData());
    // The command on its way gave up its resends (a quiet link echoes
    // again); a stream's end still needed goes out after the stop.
    if (answers != EchoUnanswered)
        QCOMPARE(sentSinceActing(onItsWay), writes);
    if (answers == StreamEndLost) {
        QVERIFY(after.indexOf("StopSending()") > after.indexOf("Stop()"));
        QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::Ready,
                                  TestSupport::scaledMs(5000));
        QVERIFY(!stand.isStreaming());
    }
    // Back on the manual page the stand streams again (a release is
    // followed by the link's end instead).
    if (answers == StreamEndLost && stop != Release) {
        f.controller.startManual(50);
        QTRY_VERIFY2_WITH_TIMEOUT(f.controller.transmissionState() == HLStandController::Listening
                                      && stand.isStreaming(),
                                  f.wireFrom(actedFrom).join(' ').constData(),
                                  TestSupport::scaledMs(5000));
    }
    QCOMPARE(unconfirmed.count(), notice ? 1 : 0);
    // What was dropped is no error of the user's; only an unanswered stop is.
    const QList<int> errors = answers == Never && stop == ForceStop
        ? QList<int>{HLStandController::ForceStopError}
        : QList<int>{};
    QCOMPARE(f.errors, errors);
}

void TestStandStopFirst::aNewPressSendsTheStopAgain_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("answeredLate");  // both writes; else the first never

    QTest::newRow("a second force stop, the first unanswered")
        << int(ForceStop) << int(ForceStop) << false;
    QTest::newRow("stop test after a force stop, the first unanswered")
        << int(ForceStop) << int(StopTest) << false;
    QTest::newRow("a release after a force stop, the first unanswered")
        << int(ForceStop) << int(Release) << false;
    QTest::newRow("a force stop after a release, the first unanswered")
        << int(Release) << int(ForceStop) << false;
    // Both Stop() lines answered: the second OK confirms nothing after them.
    QTest::newRow("a second force stop, both answered late")
        << int(ForceStop) << int(ForceStop) << true;
}

// A stop pressed while an earlier Stop() awaits its answer puts Stop() on the
// wire again at once, not at that one's resend a reply time later.
void TestStandStopFirst::aNewPressSendsTheStopAgain()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, answeredLate);

    Fixture f;
    QVERIFY(f.reach(Manual));
    TestSupport::SimulatedStand& stand = f.bench.stand;
    if (answeredLate) {
        stand.replaceNext("Stop()", Reply::lines({"OK"}, kLateMs));
        stand.replaceNext("Stop()", Reply::lines({"OK"}, kLateMs));
    } else {
        stand.replaceNext("Stop()", Reply::none());
    }
    TestSupport::actOnStand(f.controller, "pos150");
    QTRY_VERIFY_WITH_TIMEOUT(stand.count("SetPosition(150,300)") == 1, TestSupport::scaledMs(5000));
    // The target's answer taken: the first stop owes none, or its echo
    // would settle that and write it again before the second press.
    QTRY_VERIFY_WITH_TIMEOUT(!f.queue.isBusy(), TestSupport::scaledMs(5000));
    bool released = false;
    const auto press = [&](int kind) {
        switch (StopKind(kind)) {
        case ForceStop: f.controller.forceStop(); break;
        case StopTest: f.controller.stop(); break;
        case Release: f.release.prepareRelease([&released](bool) { released = true; }); break;
        }
    };
    const int pressedAt = f.bench.receivedLines().size();
    press(first);
    QTRY_VERIFY_WITH_TIMEOUT(f.wireFrom(pressedAt).count("Stop()") == 1, TestSupport::scaledMs(5000));
    QElapsedTimer clock;
    qint64 secondAfterMs = -1;
    QObject::connect(&stand, &TestSupport::LineDeviceSimulator::lineReceived, &f.bench.context,
                     [&](const QByteArray& line) {
                         if (line == "Stop()" && secondAfterMs < 0)
                             secondAfterMs = clock.elapsed();
                     });
    clock.start();
    press(second);
    // Well before the first one's resend.
    QTRY_VERIFY2_WITH_TIMEOUT(secondAfterMs >= 0, f.wireFrom(pressedAt).join(' ').constData(),
                              kReplyMs / 2);
    qInfo("second Stop() %lld ms after the press", secondAfterMs);

    if (first == Release || second == Release) {
        QTRY_VERIFY_WITH_TIMEOUT(released, TestSupport::scaledMs(15000));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(f.controller.state() == HLStandController::ManualMode,
                                 TestSupport::scaledMs(5000));
        // The stand's answer to either write confirmed the stop.
        QVERIFY(f.errors.isEmpty());
        QVERIFY(!f.controller.mayBeMoving());
    }
    if (!answeredLate)
        return;
    // The second OK comes while the next target awaits its own, which is
    // lost: it is no answer to the target, which is sent again.
    const QByteArray target = "SetPosition(160,300)";
    stand.replaceNext(target, Reply::none());
    TestSupport::actOnStand(f.controller, "pos160");
    QTRY_VERIFY_WITH_TIMEOUT(stand.count(target) == 2, 2 * kReplyMs);
}

// After a stop the queue is free: what the user asks next goes out, in order.
void TestStandStopFirst::aStopIsSettledByItsEcho_data()
{
    QTest::addColumn<int>("fate");
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("stops");   // Stop() lines on the wire
    QTest::addColumn<QList<int>>("errors");
    // The stop's OK, taken for the target's, is settled by the echo: the
    // stop is written once more and confirmed, long before a reply time.
    QTest::newRow("force stop, the target's answer lost")
        << int(TargetAnswerLost) << int(ForceStop) << 2 << QList<int>{};
    QTest::newRow("release, the target's answer lost")
        << int(TargetAnswerLost) << int(Release) << 2 << QList<int>{};
    // The target's refusal comes before the stop's OK: it is not the stop's,
    // and it is the target's, told once the stop is.
    const QList<int> refused{HLStandController::PositionError};
    QTest::newRow("force stop, the target refused late")
        << int(TargetRefusedLate) << int(ForceStop) << 1 << refused;
    QTest::newRow("release, the target refused late")
        << int(TargetRefusedLate) << int(Release) << 1 << refused;
}

// The stand answers in order: once its echo has come, every answer before
// it is accounted for, and the stop is confirmed or written again then.
void TestStandStopFirst::aStopIsSettledByItsEcho()
{
    QFETCH(int, fate);
    QFETCH(int, stop);
    QFETCH(int, stops);
    QFETCH(QList<int>, errors);
    Fixture f;
    QVERIFY(f.reach(Manual));
    QSignalSpy unconfirmed(&f.release, &LinkReleasePreparer::stopNotConfirmed);
    bool released = false;
    const auto settled = [&] {
        return stop == Release ? released
                               : f.controller.state() != HLStandController::ForceStopping;
    };
    // Each error told while the force stop was still unsettled (a release
    // goes on to end the stream after its stop).
    int beforeTheStop = 0;
    QObject::connect(&f.controller, &HLStandController::error, &f.bench.context, [&] {
        beforeTheStop += f.controller.state() == HLStandController::ForceStopping;
    });
    TestSupport::SimulatedStand& stand = f.bench.stand;
    stand.setTravelMs(TestSupport::scaledMs(20000));
    const QByteArray target = "SetPosition(150,300)";
    if (fate == TargetAnswerLost) {
        stand.loseNextAnswer(target);
    } else {
        stand.setAnswerDelayMs(TestSupport::scaledMs(300));
        stand.refuseNextNamed("SetPosition", "E3 (Unknown position)");
    }
    const int from = f.bench.receivedLines().size();
    TestSupport::actOnStand(f.controller, "pos150");
    QTRY_COMPARE_WITH_TIMEOUT(f.wireFrom(from).count(target), 1, TestSupport::scaledMs(5000));
    if (fate == TargetAnswerLost)
        QTRY_VERIFY_WITH_TIMEOUT(stand.isMoving(), TestSupport::scaledMs(5000));

    QElapsedTimer clock;
    clock.start();
    if (stop == ForceStop)
        f.controller.forceStop();
    else
        QVERIFY(f.release.prepareRelease([&released](bool) { released = true; }));
    QTRY_VERIFY_WITH_TIMEOUT(settled(), TestSupport::scaledMs(15000));
    const qint64 settledMs = clock.elapsed();
    QTRY_VERIFY_WITH_TIMEOUT(!stand.isSending(), TestSupport::scaledMs(5000));
    const QList<QByteArray> wire = f.wireFrom(from);
    // Behind a lost answer, every other answered at once: well within a
    // reply time (a late stand takes its lateness for each answer).
    QVERIFY2(fate != TargetAnswerLost || settledMs < kReplyMs / 2,
             qPrintable(QStringLiteral("settled after %1 ms: ").arg(settledMs)
                        + QString::fromLatin1(wire.join(' '))));
    QCOMPARE(wire.count("Stop()"), stops);
    QVERIFY(!stand.isMoving());
    QTRY_COMPARE_WITH_TIMEOUT(f.errors, errors, TestSupport::scaledMs(5000));
    QCOMPARE(beforeTheStop, 0);
    QVERIFY(unconfirmed.isEmpty());
    QVERIFY(!f.controller.mayBeMoving());
}

void TestStandStopFirst::commandsAfterTheStopAreTheUsers()
{
    Fixture f;
    QVERIFY(f.reach(Manual));
    f.bench.stand.setAnswerDelayMs(kLateMs);
    TestSupport::actOnStand(f.controller, "pos150");
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.stand.count("SetPosition(150,300)") == 1,
                             TestSupport::scaledMs(5000));
    TestSupport::actOnStand(f.controller, "pos160");
    f.controller.forceStop();
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::ManualMode,
                              TestSupport::scaledMs(5000));
    const int from = f.bench.receivedLines().size();
    f.bench.stand.setAnswerDelayMs(0);
    TestSupport::actOnStand(f.controller, "pos42");
    f.controller.stopManual();
    QTRY_COMPARE_WITH_TIMEOUT(f.wireFrom(from),
                              (QList<QByteArray>{"SetPosition(42,300)", "StopSending()"}),
                              TestSupport::scaledMs(5000));
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::Ready,
                              TestSupport::scaledMs(5000));
    QVERIFY(f.errors.isEmpty());
}

void TestStandStopFirst::aConfirmedReleaseStopLeavesTheStandAtRest_data()
{
    QTest::addColumn<int>("setup");
    QTest::newRow("a manual target on its way") << int(Manual);
    QTest::newRow("a program running") << int(Run);
}

// The release's Stop() the stand answered has halted the crosshead: the
// link that goes next is no loss of a stand that may still move.
void TestStandStopFirst::aConfirmedReleaseStopLeavesTheStandAtRest()
{
    QFETCH(int, setup);
    Fixture f;
    QVERIFY(f.reach(Setup(setup)));
    if (setup == Manual) {
        TestSupport::actOnStand(f.controller, "pos150");
        QTRY_VERIFY_WITH_TIMEOUT(f.bench.stand.count("SetPosition(150,300)") == 1,
                                 TestSupport::scaledMs(5000));
        QVERIFY(f.controller.mayBeMoving());
    }
    QVERIFY(Ryn::StandLossWarning::crossheadMayMove(f.controller));
    QSignalSpy unconfirmed(&f.release, &LinkReleasePreparer::stopNotConfirmed);
    const int pressedAt = f.bench.receivedLines().size();
    bool released = false;
    QVERIFY(f.release.prepareRelease([&released](bool) { released = true; }));
    QTRY_VERIFY_WITH_TIMEOUT(released, TestSupport::scaledMs(15000));
    QCOMPARE(f.wireFrom(pressedAt).count("Stop()"), 1);
    QVERIFY(unconfirmed.isEmpty());
    QVERIFY(!f.bench.stand.isMoving());
    QVERIFY(!f.controller.mayBeMoving());
    // The link then goes with the plain notice, not the warning of a loss.
    QVERIFY(!Ryn::StandLossWarning::crossheadMayMove(f.controller));
}

QTEST_GUILESS_MAIN(TestStandStopFirst)
#include "tst_standstopfirst.moc"
