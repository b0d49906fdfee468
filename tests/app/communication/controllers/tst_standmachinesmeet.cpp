#include "app/communication/controllers/HLForcemeterController.h"
#include "app/communication/controllers/HLStandController.h"
#include "app/communication/controllers/LinkReleasePreparer.h"
#include "app/communication/stand/NStand.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/TaskManager.h"
#include "app/shell/context/StandLossWarning.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/StandDeviceBench.h"

#include <QSignalSpy>
#include <QTest>

// Where the controller's machines meet: a stop, a run's end or a reset's
// end that one machine learns of and another must follow on the same step.

using namespace Ryn;
using Ryn::Stand::HLStandController;
using Reply = TestSupport::LineDeviceSimulator::Reply;

namespace {

// Long enough that a late answer still counts.
const int kReplyMs = TestSupport::scaledMs(2000);
const QByteArray kE2 = "E2 (Wrong parameter)";
const QByteArray kE5 = "E5 (No supply)";
const QByteArray kTestEnd = "TEST END;12.5 N;3.20 mm;3.20 mm;1500 ms";

enum Setup { AtReady, Manual, Run };

struct Fixture
{
    Fixture() : bench(kReplyMs)
    {
        Communication::Stand::registerTaskMetaTypes();
        controller.setDevice(bench.device);
        controller.setConnectionCheck(false);
        release.setStandDevice(bench.device);
        QObject::connect(&controller, &HLStandController::stateText, &bench.context,
                         [this](const QString& text) { texts << text; });
        QObject::connect(&controller, &HLStandController::error, &bench.context,
                         [this](const QVariant& v) {
                             errors << Communication::Stand::ExecError::fromVariant(v).code;
                         });
    }

    bool reach(Setup setup)
    {
        if (!bench.connectLink() || !waitUntil([&] {
                return controller.state() == HLStandController::Ready;
            }))
            return false;
        if (setup == Manual) {
            controller.startManual(50);
            if (!waitUntil([&] {
                    return controller.transmissionState() == HLStandController::Listening;
                }))
                return false;
        } else if (setup == Run) {
            controller.start(App::Step, 1, 100);
            if (!waitUntil([&] { return controller.runState() == HLStandController::Running; }))
                return false;
        }
        texts.clear();
        wireFrom = bench.receivedLines().size();
        return true;
    }

    template <typename Condition>
    static bool waitUntil(Condition condition)
    {
        return QTest::qWaitFor(condition, TestSupport::scaledMs(5000));
    }

    QList<QByteArray> wire() const { return bench.receivedLines().mid(wireFrom); }

    TestSupport::StandDeviceBench bench;
    TaskManager queue;
    HLStandController controller{queue};
    HLForcemeterController gauge;
    LinkReleasePreparer release{queue, controller, gauge};
    QStringList texts;
    QList<int> errors;
    int wireFrom = 0;
};

} // namespace

class TestStandMachinesMeet : public QObject
{
    Q_OBJECT

private slots:
    void aRefusedStopInManualModeMayLeaveItMoving();
    void aRunsEndDuringAFailedResetLeavesItAtRest_data();
    void aRunsEndDuringAFailedResetLeavesItAtRest();
    void theReleaseStopEndsTheResetItCut_data();
    void theReleaseStopEndsTheResetItCut();
    void aWithdrawnManualStartLeavesNoMark_data();
    void aWithdrawnManualStartLeavesNoMark();
    void aLateRefusalBehindASettledStopIsTheTargets();
    void aResetPressedBehindAKeptStopGoesOutAfterIt();
    void theReleaseEndsTheStreamBehindACommandOnTheWire();
};
// Every Stop() refused while a manual target drives the crosshead: the
// status says it may move, as in Ready, until a stop is confirmed.
void TestStandMachinesMeet::aRefusedStopInManualModeMayLeaveItMoving()
{
    Fixture f;
    QVERIFY(f.reach(Manual));
    TestSupport::SimulatedStand& stand = f.bench.stand;
    stand.setTravelMs(TestSupport::scaledMs(20000));
    stand.refuseEveryNamed("Stop", kE2);
    f.controller.setPositionAndSpeed(150, 300);
    QTRY_VERIFY_WITH_TIMEOUT(stand.isMoving(), TestSupport::scaledMs(5000));
    QCOMPARE(f.controller.stateTextNow(), QStringLiteral("Stand may be moving"));

    f.controller.stop();
    QTRY_COMPARE_WITH_TIMEOUT(f.errors, QList<int>{HLStandController::ForceStopError},
                              TestSupport::scaledMs(5000));
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::ManualMode,
                              TestSupport::scaledMs(3000));
    QVERIFY(stand.isMoving());
    QCOMPARE(f.controller.stateTextNow(), QStringLiteral("Stand may be moving"));
    QCOMPARE(f.texts.last(), QStringLiteral("Stand may be moving"));
    QVERIFY(!f.texts.contains(QStringLiteral("Manual mode: Listening")));

    stand.clearRefusals();
    f.controller.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!f.controller.mayBeMoving(), TestSupport::scaledMs(5000));
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.stateTextNow(), QStringLiteral("Manual mode: Listening"),
                              TestSupport::scaledMs(3000));
    QVERIFY(!stand.isMoving());
}

void TestStandMachinesMeet::aRunsEndDuringAFailedResetLeavesItAtRest_data()
{
    QTest::addColumn<QByteArray>("held");  // the reset's line whose answer the run's end overtakes
    QTest::newRow("the profile refused") << QByteArray("SetActiveProfile(S,1)");
    QTest::newRow("Reset() refused") << QByteArray("Reset()");
}

// Reset/Load profile during a Step run, the run ends before the reset is
// answered, and the reset then fails: the stand is at rest, Ready says so,
// a stop has nothing to halt and the firmware page is open.
void TestStandMachinesMeet::aRunsEndDuringAFailedResetLeavesItAtRest()
{
    QFETCH(QByteArray, held);
    Fixture f;
    QVERIFY(f.reach(Run));
    f.bench.stand.setStreamsRuns(false);
    f.bench.stand.replaceNext(held, Reply::none());
    f.controller.reset(App::Step, 0);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains(held), TestSupport::scaledMs(3000));
    f.bench.stand.sendLine(kTestEnd);
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.runState(), HLStandController::Resetting,
                              TestSupport::scaledMs(3000));
    QTest::qWait(TestSupport::scaledMs(100));
    f.bench.stand.sendLine(kE5);
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::Ready,
                              TestSupport::scaledMs(3000));
    QCOMPARE(f.errors, QList<int>{HLStandController::ResetError});
    QVERIFY(!f.controller.mayBeMoving());
    QCOMPARE(f.controller.stateTextNow(), QStringLiteral("Ready"));
    QCOMPARE(f.controller.availability(), int(Common::Communication::IFirmwareUploadAvailability::Ready));

    const int from = f.bench.receivedLines().size();
    f.controller.stop();
    QTest::qWait(TestSupport::scaledMs(300));
    QCOMPARE(f.bench.receivedLines().mid(from), QList<QByteArray>());
    QCOMPARE(f.controller.state(), HLStandController::Ready);
}

void TestStandMachinesMeet::theReleaseStopEndsTheResetItCut_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QByteArray>("held");  // on its way when the release begins
    QTest::addColumn<int>("runState");     // after the release's stop
    QTest::newRow("from Ready, the profile on its way")
        << int(AtReady) << QByteArray("SetActiveProfile(S,2)") << int(HLStandController::Idle);
    QTest::newRow("from Ready, Reset() on its way")
        << int(AtReady) << QByteArray("Reset()") << int(HLStandController::Idle);
    // The run the reset was to end is paused, as a stop of it would have.
    QTest::newRow("during a run, the profile on its way")
        << int(Run) << QByteArray("SetActiveProfile(S,2)") << int(HLStandController::Paused);
}

// Disconnect during a slow reset: the release's Stop() overtakes the reset
// and the stand confirms it. The reset is over, the stand at rest, and the
// link that goes next is no loss of a stand that may move.
void TestStandMachinesMeet::theReleaseStopEndsTheResetItCut()
{
    QFETCH(int, setup);
    QFETCH(QByteArray, held);
    QFETCH(int, runState);
    Fixture f;
    QVERIFY(f.reach(Setup(setup)));
    f.bench.stand.setAnswerDelayMs(TestSupport::scaledMs(300));
    f.controller.reset(App::Step, 1);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains(held), TestSupport::scaledMs(5000));
    QCOMPARE(f.controller.runState(), HLStandController::Resetting);

    bool released = false;
    // Whatever the release then hands on, it is over.
    QVERIFY(f.release.prepareRelease([&released](bool) { released = true; }));
    QTRY_VERIFY_WITH_TIMEOUT(released, TestSupport::scaledMs(15000));
    QVERIFY(f.wire().contains("Stop()"));
    QVERIFY(!f.bench.stand.isMoving());
    QCOMPARE(f.controller.state(), HLStandController::Ready);
    QCOMPARE(int(f.controller.runState()), runState);
    QVERIFY(!f.controller.mayBeMoving());
    QVERIFY(!Ryn::StandLossWarning::crossheadMayMove(f.controller));
}

void TestStandMachinesMeet::aWithdrawnManualStartLeavesNoMark_data()
{
    QTest::addColumn<QString>("end");  // how the withdrawn start ends
    QTest::newRow("a force stop") << "stop";
    QTest::newRow("the interval refused") << "refused";
}

// The manual stream asked for, given up while its interval is on its way,
// then ended another way: the next start is a start of its own.
void TestStandMachinesMeet::aWithdrawnManualStartLeavesNoMark()
{
    QFETCH(QString, end);
    Fixture f;
    QVERIFY(f.reach(AtReady));
    const QByteArray interval = "SetSendingConfig(fptm,30)";
    f.bench.stand.replaceNext(
        interval, Reply::lines({end == QLatin1String("stop") ? QByteArray("OK") : kE5},
                               TestSupport::scaledMs(300)));
    f.controller.startManual(30);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains(interval), TestSupport::scaledMs(3000));
    f.controller.stopManual();
    if (end == QLatin1String("stop"))
        f.controller.forceStop();
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::Ready,
                              TestSupport::scaledMs(5000));
    QTRY_VERIFY_WITH_TIMEOUT(!f.queue.isBusy(), TestSupport::scaledMs(3000));
    QVERIFY(!f.wire().contains("StartSending()"));

    const int from = f.bench.receivedLines().size();
    f.controller.startManual(40);
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.transmissionState(), HLStandController::Listening,
                              TestSupport::scaledMs(5000));
    QCOMPARE(f.bench.receivedLines().mid(from),
             (QList<QByteArray>{"SetSendingConfig(fptm,40)", "StartSending()"}));
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.stand.isStreaming(), TestSupport::scaledMs(3000));
}

// A target's answer lost and a stop settled by its echo; the stand's
// refusal of the target comes well after, out of its turn, taken by no
// command: it is told as the target's, and nothing is told of the stop.
void TestStandMachinesMeet::aLateRefusalBehindASettledStopIsTheTargets()
{
    Fixture f;
    QVERIFY(f.reach(Manual));
    TestSupport::SimulatedStand& stand = f.bench.stand;
    stand.setTravelMs(TestSupport::scaledMs(20000));
    const QByteArray target = "SetPosition(150,300)";
    stand.loseNextAnswer(target);
    f.controller.setPositionAndSpeed(150, 300);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains(target), TestSupport::scaledMs(3000));
    QTRY_VERIFY_WITH_TIMEOUT(stand.isMoving(), TestSupport::scaledMs(3000));
    f.controller.forceStop();
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::ManualMode,
                              TestSupport::scaledMs(5000));
    QVERIFY(f.wire().contains("GetEcho()"));
    QCOMPARE(f.errors, QList<int>());

    QTest::qWait(TestSupport::scaledMs(400));
    stand.sendLine(kE2);
    QTRY_COMPARE_WITH_TIMEOUT(f.errors, QList<int>{HLStandController::PositionError},
                              TestSupport::scaledMs(3000));
    QVERIFY(!f.controller.mayBeMoving());
}

// A close's stop ahead of its question during a run, never answered, the
// link kept: a reset pressed meanwhile waits behind that stop and goes out
// after it. The stop's end, unconfirmed, does not end that reset (its
// SetActiveProfile() had not gone out yet): it ends as any reset does, here
// unanswered with the run back, and the next reset goes out in its turn.
void TestStandMachinesMeet::aResetPressedBehindAKeptStopGoesOutAfterIt()
{
    Fixture f;
    QVERIFY(f.reach(Run));
    TestSupport::SimulatedStand& stand = f.bench.stand;
    stand.setStreamsRuns(false);
    for (int i = 0; i < 3; ++i)
        stand.refuseNextNamed("Stop", QByteArray());
    f.release.stopAhead();
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains("Stop()"), TestSupport::scaledMs(3000));
    const QByteArray held = "SetActiveProfile(S,1)";
    for (int i = 0; i < 3; ++i)
        stand.refuseNextNamed("SetActiveProfile", QByteArray());
    QSignalSpy ends(&f.controller, &HLStandController::operationEnded);
    f.controller.reset(App::Step, 0);
    f.release.keepLink();
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains(held), TestSupport::scaledMs(15000));
    const QList<QByteArray> wire = f.wire();
    QVERIFY(wire.lastIndexOf("Stop()") < wire.indexOf(held));
    QCOMPARE(f.controller.runState(), HLStandController::Resetting);
    QTRY_VERIFY_WITH_TIMEOUT(f.controller.runState() != HLStandController::Resetting,
                             TestSupport::scaledMs(15000));
    QCOMPARE(f.controller.runState(), HLStandController::Running);
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.at(0).at(0).value<HLStandController::Operation>(),
             HLStandController::Operation::Reset);
    QVERIFY(ends.at(0).at(1).value<HLStandController::Outcome>() != HLStandController::Confirmed);
    QVERIFY(f.errors.contains(HLStandController::ResetError));

    const int from = f.bench.receivedLines().size();
    f.controller.reset(App::Step, 0);
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.receivedLines().mid(from).contains(held),
                             TestSupport::scaledMs(3000));
}

// A close over the manual stream: its stop ahead of the question refused, a
// target typed meanwhile goes out once that stop has ended, and the user
// lets the stand go while the target waits for its answer. The release's
// StopSending() cannot overtake that command on the wire: it goes out once
// the command has ended, before the link goes.
void TestStandMachinesMeet::theReleaseEndsTheStreamBehindACommandOnTheWire()
{
    Fixture f;
    QVERIFY(f.reach(Manual));
    TestSupport::SimulatedStand& stand = f.bench.stand;
    stand.refuseEveryNamed("Stop", kE2);
    const QByteArray target = "SetPosition(150,300)";
    stand.replaceNext(target, Reply::lines({"OK"}, TestSupport::scaledMs(400)));
    f.release.setUnstoppedQuestion([](const QVariant&) { return true; });
    f.release.stopAhead();
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains("Stop()"), TestSupport::scaledMs(3000));
    f.controller.setPositionAndSpeed(150, 300);
    bool ended = false;
    bool letGo = false;
    QVERIFY(f.release.prepareRelease([&](bool go) {
        ended = true;
        letGo = go;
    }));
    QTRY_VERIFY_WITH_TIMEOUT(ended, TestSupport::scaledMs(20000));
    QVERIFY(letGo);
    const QList<QByteArray> wire = f.wire();
    QVERIFY2(wire.contains(target), qPrintable(wire.join(' ')));
    QVERIFY2(wire.lastIndexOf("StopSending()") > wire.indexOf(target), qPrintable(wire.join(' ')));
    QTRY_VERIFY_WITH_TIMEOUT(!stand.isStreaming(), TestSupport::scaledMs(3000));
}

QTEST_GUILESS_MAIN(TestStandMachinesMeet)
#include "tst_standmachinesmeet.moc"
