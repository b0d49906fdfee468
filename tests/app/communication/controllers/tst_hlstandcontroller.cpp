#include "app/communication/controllers/HLStandController.h"
#include "app/communication/stand/NStand.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/TaskManager.h"
#include "app/stand/programs/AppModelUnion.h"
#include "common/communication/engine/AbstractConnectionDeviceInfoGetter.h"
#include "common/communication/firmware/FirmwareProgressToReceiver.h"
#include "common/communication/firmware/IFirmwareProgressReceiver.h"
#include "common/communication/links/CRS232.h"
#include "common/communication/records/ConnectionInfo.h"
#include "common/communication/records/LanConnectionInfo.h"
#include "common/communication/records/SerialConnectionInfo.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/Resends.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/StandBootloaderSimulator.h"
#include "tests/support/device/PtyBaudRate.h"
#include "tests/support/device/ScaledDeviceTimings.h"
#include "tests/support/device/StandActions.h"
#include "tests/support/device/StandDeviceBench.h"
#include "tests/support/device/ThreeStepProfile.h"
#include "tests/support/device/StandUploads.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Ryn;
using Ryn::Communication::Stand::ExecError;
using Ryn::Communication::Stand::StandResult;
using Ryn::Stand::HLStandController;
using Reply = TestSupport::LineDeviceSimulator::Reply;
using TestSupport::threeSteps;

namespace {

enum Situation { AtReady, InManualMode, InProfileRun, AfterStop };
enum Operation {
    StartStep,
    StopRun,
    ForceStop,
    StartManual,
    PositionUnhomed,
    TestEndLine,
    StartInWrongState,
    StopManualInWrongState,
    DisconnectWhileStartingManual,
    StopWhileStartingManual,
    ResetProfile,
    ResetRefused,
    StopRefused,
    ForceStopRefused,
    IntervalRefused,
    IntervalUnanswered,
    StreamEndRefused,
    StreamEndRefusedThenLeft,
    StartRefusedAtOnce,
    StartAnswerLost,
    ProfileRefused,
    ForceStopWhileStartingManual,
    ForceStopWhileStartingManualThenLeave,
};

const QByteArray kE3 = "E3 (Unknown position)";
const QByteArray kE5 = "E5 (No supply)";
const QByteArray kE2 = "E2 (Wrong parameter)";
const QByteArray kTestEnd = "TEST END;12.5 N;3.20 mm;3.20 mm;1500 ms";

// The controller in the test thread over the stand's device object in a
// communication thread; what the controller emits is logged in order.
struct Fixture
{
    explicit Fixture(int replyTimeoutMs = TestSupport::StandDeviceBench::kReplyTimeoutMs)
        : bench(replyTimeoutMs)
    {
        Communication::Stand::registerTaskMetaTypes();
        controller.setDevice(bench.device);
        controller.setConnectionCheck(false);
        QObject::connect(&controller, &HLStandController::stateText, &bench.context,
                         [this](const QString& text) { log << "text:" + text; });
        QObject::connect(&controller, &HLStandController::ready, &bench.context,
                         [this] { log << "ready"; });
        QObject::connect(&controller, &HLStandController::runningStateChanged, &bench.context,
                         [this](bool on) { log << (on ? QStringLiteral("running(true)") : QStringLiteral("running(false)")); });
        QObject::connect(&controller, &HLStandController::intervalSet, &bench.context,
                         [this](int ms) { log << QStringLiteral("interval(%1)").arg(ms); });
        QObject::connect(&controller, &HLStandController::peakResultReceived, &bench.context,
                         [this](const StandResult&) { log << "peak"; });
        QObject::connect(&controller, &HLStandController::disconnected, &bench.context,
                         [this] { log << "disconnected"; });
        QObject::connect(&controller, &HLStandController::error, &bench.context,
                         [this](const QVariant& v) {
                             const ExecError e = ExecError::fromVariant(v);
                             log << QStringLiteral("error(%1,%2,%3)")
                                        .arg(e.code)
                                        .arg(e.status.kind)
                                        .arg(e.status.code);
                         });
    }

    bool reach(Situation setup)
    {
        if (!bench.connectLink()
            || !QTest::qWaitFor([&] { return log.contains("ready"); }, TestSupport::scaledMs(5000)))
            return false;
        switch (setup) {
        case AtReady:
            break;
        case InManualMode:
            controller.startManual(50);
            if (!waitFor("text:Manual mode: Listening"))
                return false;
            break;
        case InProfileRun:
        case AfterStop:
            controller.start(App::Step, 1, 100);
            if (!waitFor("text:Profile mode: Running"))
                return false;
            if (setup == AfterStop) {
                controller.stop();
                if (!waitFor("running(false)") || !controller.isPaused())
                    return false;
            }
            break;
        }
        log.clear();
        wireFrom = bench.receivedLines().size();
        return true;
    }

    bool waitFor(const QString& entry)
    {
        return QTest::qWaitFor([&] { return log.contains(entry); }, TestSupport::scaledMs(3000));
    }

    QList<QByteArray> wire() const { return bench.receivedLines().mid(wireFrom); }

    TestSupport::StandDeviceBench bench;
    TaskManager queue;
    HLStandController controller{
        queue, HLStandController::Timings{TestSupport::scaledMs(TestSupport::kIdentityWindowMs)}};
    QStringList log;
    int wireFrom = 0;
};

// Progress, states and results as one list of texts.
struct RecordingReceiver : Common::IFirmwareProgressReceiver
{
    QStringList log;
    void setProgress(int p) override { log << QStringLiteral("progress(%1)").arg(p); }
    void setFinished(int r) override { log << QStringLiteral("finished(%1)").arg(r); }
    void setState(int c) override { log << QStringLiteral("state(%1)").arg(c); }
};

// An Intel HEX text of `records` data records of 16 bytes and the end record.
QByteArray intelHex(int records)
{
    QByteArray text;
    for (int r = 0; r < records; ++r) {
        QByteArray record;
        record.append(char(16)).append(char((r * 16) >> 8)).append(char(r * 16)).append('\0');
        for (int i = 0; i < 16; ++i)
            record.append(char(r + i));
        quint8 sum = 0;
        for (char c : record)
            sum = quint8(sum + quint8(c));
        record.append(char(quint8(0x100 - sum)));
        text += ':' + record.toHex().toUpper() + "\r\n";
    }
    return text + ":00000001FF\r\n";
}

// The stand's device object with short firmware waits, its link on a pty
// whose far end is the stand's boot loader, and the controller over it.
struct FirmwareFixture
{
    FirmwareFixture() : loader(pty, pty.slavePath())
    {
        // The stand answers the connection's stop before its update starts.
        loader.setAnswersCommands(true);
        Communication::Stand::registerTaskMetaTypes();
        Communication::Stand::registerStandProtocolMetaTypes();
        Communication::NStand::Timings timings;
        timings.firmware = TestSupport::fastStandUploads();
        // A boot loader does not answer the connection's stop.
        timings.replyTimeoutMs = TestSupport::scaledMs(300);
        device = comm.run([&] { return new Communication::NStand(log, timings); });
        controller.setDevice(device);
        controller.setConnectionCheck(false);
        broker.setReceiver(&receiver);
        QObject::connect(device->engineTarget(),
                         &Common::Communication::AbstractTarget::connectionStateChanged, &context,
                         [this](int state, int reason) {
                             targetStates << QStringLiteral("(%1,%2)").arg(state).arg(reason);
                         });
    }

    ~FirmwareFixture() { comm.destroy(device); }

    bool connectLink()
    {
        const QString port = pty.slavePath();
        auto* link = comm.run([&] {
            return new Common::Communication::CRS232(
                port, 9600, QString(), nullptr,
                TestSupport::SimulatedSerialDevice::kTestSettlingTimeMs);
        });
        comm.run([&] { device->engineTarget()->attachInterface(link); });
        return QTest::qWaitFor([&] { return controller.state() == HLStandController::Ready; },
                               TestSupport::scaledMs(3000));
    }

    TestSupport::PtyPair pty;
    TestSupport::StandBootloaderSimulator loader;
    Common::Communication::Logger log;
    TestSupport::CommThread comm;
    Communication::NStand* device = nullptr;
    TaskManager queue;
    HLStandController controller{queue};
    RecordingReceiver receiver;
    Common::FirmwareProgressToReceiver broker;
    QObject context;
    QStringList targetStates;
};

} // namespace

class TestHLStandController : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void connectionOpensWithAStop_data();
    void connectionOpensWithAStop();
    void linkLostDuringTheOpening();
    void anOpeningStopNotConfirmedMayLeaveItMoving_data();
    void anOpeningStopNotConfirmedMayLeaveItMoving();
    void theStreamTheOpeningLeftOnIsEnded_data();
    void theStreamTheOpeningLeftOnIsEnded();
    void aKeptStreamsEndLeavesAReadBegunMeanwhile();
    void uploadProfileReadsItBack_data();
    void uploadProfileReadsItBack();
    void profilesCacheFollowsTheConnection();
    void emptyFirmwareLeavesTheLinkAlone();
    void firmwareThroughTheConnectedStand();
    void offlineUploadOnlyWithoutAStand();
    void commandsWhileOneIsOnItsWay_data();
    void commandsWhileOneIsOnItsWay();
    void destroyedWithCommandsOnTheirWay();
    void forceStopCutsTheResetShort_data();
    void forceStopCutsTheResetShort();
    void runEndAndItsStopCross_data();
    void runEndAndItsStopCross();
    void aRunThatEndsDuringAResetIsOver_data();
    void aRunThatEndsDuringAResetIsOver();
    void stopOutsideARunHaltsAMovingCrosshead_data();
    void stopOutsideARunHaltsAMovingCrosshead();
    void stopHaltsHomingAndAReset_data();
    void stopHaltsHomingAndAReset();
    void anUnansweredStartMayHaveBegunARun();
    void aResetOvertakenOnItsWayMayReturnTheCrosshead();
    void aLateRunEndEndsNoOtherMode_data();
    void aLateRunEndEndsNoOtherMode();
    void forceStopEndsTheOperationItCut_data();
    void forceStopEndsTheOperationItCut();
};

void TestHLStandController::operations_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("action");
    QTest::addColumn<QList<QByteArray>>("wire");
    QTest::addColumn<QStringList>("log");

    const QList<QByteArray> fullStart{"GetForce()", "SetActiveProfile(S,2)",
                                      "SetSendingConfig(frtm,100)", "ResetTravelDistance()",
                                      "StartAndSend()"};
    const QStringList started{"text:Ready", "text:Profile mode: Starting", "running(true)",
                              "interval(100)", "text:Profile mode: Running"};
    QTest::newRow("start from ready") << int(AtReady) << int(StartStep) << fullStart << started;
    QList<QByteArray> resumed = fullStart;
    resumed.removeAll("ResetTravelDistance()");
    QTest::newRow("start after a stop keeps the travel")
        << int(AfterStop) << int(StartStep) << resumed
        << QStringList{"text:Ready", "text:Profile mode: Starting", "running(true)",
                       "interval(100)", "text:Profile mode: Running"};
    QTest::newRow("stop a run")
        << int(InProfileRun) << int(StopRun) << QList<QByteArray>{"Stop()"}
        << QStringList{"text:Profile mode: Stopping", "text:Ready", "text:Ready",
                       "running(false)"};
    QTest::newRow("test end while running")
        << int(InProfileRun) << int(TestEndLine) << QList<QByteArray>{}
        << QStringList{"peak", "text:Profile mode: ", "text:Ready", "running(false)"};
    QTest::newRow("force stop in manual mode")
        << int(InManualMode) << int(ForceStop) << QList<QByteArray>{"Stop()"}
        << QStringList{"text:Force stopping", "text:Manual mode: Listening"};
    QTest::newRow("start manual")
        << int(AtReady) << int(StartManual)
        << QList<QByteArray>{"SetSendingConfig(fptm,50)", "StartSending()"}
        << QStringList{"text:Manual mode: Starting transmission", "text:Manual mode: Listening"};
    QTest::newRow("position on an unhomed stand")
        << int(InManualMode) << int(PositionUnhomed)
        << QList<QByteArray>{"SetPosition(12.5,100)"}
        << QStringList{"text:Stand may be moving", "error(16,2,2)"};
    QTest::newRow("start in manual mode") << int(InManualMode) << int(StartInWrongState)
                                          << QList<QByteArray>{} << QStringList{};
    QTest::newRow("stop manual when ready") << int(AtReady) << int(StopManualInWrongState)
                                            << QList<QByteArray>{} << QStringList{};
    // The manual starter's late failure must not bring back Ready with no stand.
    QTest::newRow("disconnection cancels the manual start")
        << int(AtReady) << int(DisconnectWhileStartingManual)
        << QList<QByteArray>{"SetSendingConfig(fptm,50)"}
        << QStringList{"text:Manual mode: Starting transmission", "text:", "text:", "text:",
                       "running(false)", "disconnected"};
    // The panel going away while the transmission starts, before its
    // StartSending(): the stream is never started.
    QTest::newRow("stop while the transmission starts")
        << int(AtReady) << int(StopWhileStartingManual)
        << QList<QByteArray>{"SetSendingConfig(fptm,50)"}
        << QStringList{"text:Manual mode: Starting transmission", "text:Manual mode: ",
                       "text:Ready", "ready"};
    const QList<QByteArray> resetWire{"SetActiveProfile(S,2)", "Reset()"};
    // The crosshead returns after the stand's answer.
    QTest::newRow("reset from ready")
        << int(AtReady) << int(ResetProfile) << resetWire
        << QStringList{"text:Profile mode: ", "text:Profile mode: Resetting",
                       "text:Profile mode: ", "text:Stand may be moving", "ready"};
    // Failures carry the failed request's status: kind 2 (device), E5 is code 4.
    QTest::newRow("reset refused by the stand")
        << int(AtReady) << int(ResetRefused) << resetWire
        << QStringList{"text:Profile mode: ", "text:Profile mode: Resetting", "error(13,2,4)",
                       "text:Profile mode: ", "text:Ready", "ready"};
    QTest::newRow("stop refused by the stand")
        << int(InProfileRun) << int(StopRefused) << QList<QByteArray>{"Stop()"}
        << QStringList{"text:Profile mode: Stopping", "error(14,2,4)",
                       "text:Profile mode: Running"};
    QTest::newRow("force stop refused during a run")
        << int(InProfileRun) << int(ForceStopRefused) << QList<QByteArray>{"Stop()"}
        << QStringList{"text:Force stopping", "error(15,2,4)", "text:Profile mode: Running"};
    QTest::newRow("interval refused by the stand")
        << int(InManualMode) << int(IntervalRefused)
        << QList<QByteArray>{"SetSendingConfig(fptm,20)"} << QStringList{"error(11,2,4)"};
    // Another command holds the stand: the starter's first one is refused
    // inside start(); the failure is shown and the stand is Ready again, no
    // run starting.
    QTest::newRow("start refused at once")
        << int(AtReady) << int(StartRefusedAtOnce) << QList<QByteArray>{"GetForce()"}
        << QStringList{"text:Ready", "text:Profile mode: Starting", "running(true)",
                       "running(false)", "error(17,3,8)", "text:Profile mode: ", "text:Ready"};
    // The stand streams, but no answer to StartSending came in time: the
    // stream is stopped before the stand counts as ready. The first OK after
    // the timeout may be StartSending's late one: the stream's end is sent
    // again.
    QTest::newRow("start sent, its answer lost")
        << int(AtReady) << int(StartAnswerLost)
        << QList<QByteArray>{"SetSendingConfig(fptm,50)", "StartSending()", "StartSending()",
                             "StopSending()", "GetEcho()", "StopSending()"}
        << QStringList{"text:Manual mode: Starting transmission", "error(12,4,8)",
                       "text:Manual mode: Stopping transmission", "text:Manual mode: ",
                       "text:Ready", "ready"};
    // The reset ends with the refusal: Reset() would return the crosshead.
    QTest::newRow("reset: profile refused")
        << int(AtReady) << int(ProfileRefused)
        << QList<QByteArray>{"SetActiveProfile(S,2)", "SetActiveProfile(S,2)",
                             "SetActiveProfile(S,2)"}
        << QStringList{"text:Profile mode: ", "text:Profile mode: Resetting", "error(13,2,1)",
                       "text:Profile mode: ", "text:Ready", "ready"};
    // The start's outcome is taken during the force stop, which returns to it.
    // The stop comes before the start's first command was written (or, on a
    // slow machine, just after; see below): that command never goes out, no
    // stream to stop, and none started after the stop.
    QTest::newRow("force stop while the transmission starts")
        << int(AtReady) << int(ForceStopWhileStartingManual)
        << QList<QByteArray>{"Stop()"}
        << QStringList{"text:Manual mode: Starting transmission", "text:Force stopping",
                       "text:Force stopping", "text:Ready", "ready"};
    // StartSending went out unanswered: the stream it may have started is
    // stopped once the stop has finished. The first OK after the stop is
    // taken as StartSending's late one; the stop's echo shows no other came,
    // so the stop goes out again, and nothing is owed after its answer.
    QTest::newRow("force stop while StartSending awaits its answer")
        << int(AtReady) << int(ForceStopWhileStartingManualThenLeave)
        << QList<QByteArray>{"SetSendingConfig(fptm,50)", "StartSending()", "Stop()",
                             "GetEcho()", "Stop()", "StopSending()"}
        << QStringList{"text:Manual mode: Starting transmission", "text:Force stopping",
                       "text:Force stopping", "text:Manual mode: Stopping transmission",
                       "text:Manual mode: ", "text:Ready", "ready"};
    // The stand's end of a run ends it, also a paused one: no start resumes it.
    QTest::newRow("test end while paused")
        << int(AfterStop) << int(TestEndLine) << QList<QByteArray>{}
        << QStringList{"peak", "text:Ready", "text:Ready", "running(false)"};
    QTest::newRow("interval unanswered is no device error")
        << int(InManualMode) << int(IntervalUnanswered)
        << QList<QByteArray>{"SetSendingConfig(fptm,20)"} << QStringList{};
    // An earlier write of a refused StopSending may have ended the stream
    // unanswered: the next manual start asks the stand for it again, once.
    QTest::newRow("stream's end refused: the next start asks for it again")
        << int(InManualMode) << int(StreamEndRefused)
        << QList<QByteArray>{"StopSending()", "SetSendingConfig(fptm,30)", "StartSending()"}
        << QStringList{"text:Manual mode: Stopping transmission", "text:Manual mode: Listening",
                       "error(19,2,4)", "text:Manual mode: Starting transmission",
                       "text:Manual mode: Listening"};
    // The panel shown again and left before its StartSending(): the stand,
    // which refused the stream's end, is asked to end it once more.
    QTest::newRow("stream's end refused, its new start withdrawn: the stream ends")
        << int(InManualMode) << int(StreamEndRefusedThenLeft)
        << QList<QByteArray>{"StopSending()", "SetSendingConfig(fptm,30)", "StopSending()"}
        << QStringList{"text:Manual mode: Stopping transmission", "text:Manual mode: Listening",
                       "error(19,2,4)", "text:Manual mode: Starting transmission",
                       "text:Manual mode: Stopping transmission", "text:Manual mode: ",
                       "text:Ready", "ready"};
}

void TestHLStandController::operations()
{
    QFETCH(int, setup);
    QFETCH(int, action);
    QFETCH(QList<QByteArray>, wire);
    QFETCH(QStringList, log);

    Fixture f;
    QVERIFY(f.reach(Situation(setup)));
    switch (Operation(action)) {
    case StartStep:
        f.controller.start(App::Step, 1, 100);
        break;
    case StopRun:
        f.controller.stop();
        break;
    case ForceStop:
        f.controller.forceStop();
        break;
    case StartManual:
        f.controller.startManual(50);
        break;
    case PositionUnhomed:
        f.bench.stand.setHomed(false);
        f.controller.setPositionAndSpeed(12.5, 100);
        break;
    case TestEndLine:
        f.bench.stand.sendLine("TEST END;12.5 N;3.20 mm;3.20 mm;1500 ms");
        break;
    case StartInWrongState:
        f.controller.start(App::Peak, 0, 100);
        f.controller.startManual(50);
        f.controller.reset(App::Peak, 0);
        f.controller.loadProfile(App::Peak, 0);
        break;
    case StopManualInWrongState:
        f.controller.stopManual();
        f.controller.stop();
        f.controller.setSendingInterval(20, false);
        f.controller.setPositionAndSpeed(1, 1);
        break;
    case DisconnectWhileStartingManual:
        f.controller.startManual(50);
        f.controller.onDisconnected();
        break;
    case StopWhileStartingManual:
        f.controller.startManual(50);
        f.controller.stopManual();
        break;
    case ResetRefused:
        f.bench.stand.replaceNext("Reset()", Reply::lines({kE5}));
        Q_FALLTHROUGH();
    case ResetProfile:
        f.controller.reset(App::Step, 1);
        break;
    case StopRefused:
        f.bench.stand.replaceNext("Stop()", Reply::lines({kE5}));
        f.controller.stop();
        break;
    case ForceStopRefused:
        f.bench.stand.replaceNext("Stop()", Reply::lines({kE5}));
        f.controller.forceStop();
        break;
    case IntervalRefused:
        f.bench.stand.replaceNext("SetSendingConfig(fptm,20)", Reply::lines({kE5}));
        f.controller.setSendingInterval(20, false);
        break;
    case StartRefusedAtOnce:
        QVERIFY(f.bench.device->commandTarget()->requestCommand(
            Communication::NStand::Request(Communication::Stand::CommandId::GetForce),
            std::nullopt, std::nullopt));
        f.controller.start(App::Step, 1, 100);
        break;
    case ProfileRefused:
        // Sent again after each E2 until the attempts run out.
        for (int i = 0; i <= CommunicationRequest::kDefaultMaxAttempts; ++i)
            f.bench.stand.replaceNext("SetActiveProfile(S,2)", Reply::lines({kE2}));
        f.controller.reset(App::Step, 1);
        break;
    case ForceStopWhileStartingManualThenLeave:
    case ForceStopWhileStartingManual:
        if (action == ForceStopWhileStartingManualThenLeave) {
            f.bench.stand.loseNextAnswer("StartSending()");
            f.controller.startManual(50);
            QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains("StartSending()"),
                                     TestSupport::scaledMs(3000));
        } else {
            f.controller.startManual(50);
        }
        f.controller.forceStop();
        break;
    case StartAnswerLost:
        for (int i = 0; i <= TestSupport::StandDeviceBench::kResends; ++i)
            f.bench.stand.loseNextAnswer("StartSending()");
        f.controller.startManual(50);
        break;
    case IntervalUnanswered:
        for (int i = 0; i <= TestSupport::StandDeviceBench::kResends; ++i)
            f.bench.stand.replaceNext("SetSendingConfig(fptm,20)", Reply::none());
        f.controller.setSendingInterval(20, false);
        // Every try has timed out before the log is read.
        QTest::qWait((TestSupport::StandDeviceBench::kResends + 2)
                     * TestSupport::StandDeviceBench::kReplyTimeoutMs);
        break;
    case StreamEndRefused:
        f.bench.stand.replaceNext("StopSending()", Reply::lines({kE5}));
        f.controller.stopManual();
        QTRY_VERIFY_WITH_TIMEOUT(f.log.contains("error(19,2,4)"), TestSupport::scaledMs(3000));
        f.controller.startManual(30);
        f.controller.startManual(30);
        break;
    case StreamEndRefusedThenLeft:
        f.bench.stand.replaceNext("StopSending()", Reply::lines({kE5}));
        f.controller.stopManual();
        QTRY_VERIFY_WITH_TIMEOUT(f.log.contains("error(19,2,4)"), TestSupport::scaledMs(3000));
        f.controller.startManual(30);
        f.controller.stopManual();
        break;
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.log, log, TestSupport::scaledMs(3000));
    // Nothing more arrives after the expected end.
    QTest::qWait(2 * TestSupport::StandDeviceBench::kReplyTimeoutMs);
    QCOMPARE(f.log, log);
    // A start the communication thread wrote before the stop came is cut
    // short by it: the stop took the interval's answer for an owed one, and
    // its echo settled that its own came too.
    if (action == ForceStopWhileStartingManual && f.wire().value(0) != "Stop()")
        wire = {"SetSendingConfig(fptm,50)", "Stop()", "GetEcho()"};
    QCOMPARE(f.wire().mid(0, wire.size()), wire);
    if (action != StartManual && setup != InManualMode)
        QCOMPARE(f.wire(), wire);
    if (action == StartAnswerLost || action == ForceStopWhileStartingManualThenLeave
        || action == StreamEndRefusedThenLeft)
        QVERIFY(!f.bench.stand.isStreaming());
    if (action == StreamEndRefused)
        QVERIFY(f.bench.stand.isStreaming());
    if (action == ForceStopWhileStartingManual)
        QCOMPARE(f.controller.transmissionState(), HLStandController::TransmissionIdle);
    if (action == TestEndLine)
        QVERIFY(!f.controller.isPaused());
}

void TestHLStandController::connectionOpensWithAStop_data()
{
    QTest::addColumn<QByteArrayList>("answers");  // to each Stop() sent; empty: none
    QTest::addColumn<bool>("identityAsked");      // as the link comes up
    QTest::addColumn<bool>("notice");             // the user is told the stop is unconfirmed
    QTest::addColumn<bool>("streaming");          // left in manual mode by a program gone
    QTest::addColumn<bool>("identityRefused");

    const QByteArray silence;
    QTest::newRow("stand at rest") << QByteArrayList{"OK"} << false << false << false << false;
    QTest::newRow("stop refused") << QByteArrayList{kE5} << false << false << false << false;
    QTest::newRow("stop unknown")
        << QByteArrayList{"E1 (Unknown command)"} << false << false << false << false;
    QTest::newRow("first stop lost")
        << QByteArrayList{silence, "OK"} << false << false << false << false;
    QByteArrayList unanswered;
    for (int i = 0; i <= TestSupport::StandDeviceBench::kResends; ++i)
        unanswered << silence;
    QTest::newRow("no answer") << unanswered << false << true << false << false;
    QTest::newRow("no answer, identity read waits")
        << unanswered << true << true << false << false;
    QTest::newRow("identity read waits for the stop")
        << QByteArrayList{"OK"} << true << false << false << false;
    QTest::newRow("stand streaming") << QByteArrayList{"OK"} << true << false << true << false;
    QTest::newRow("stand streaming, identity refused")
        << QByteArrayList{"OK"} << true << false << true << true;
}

// A stand left running by a program that is gone must not be offered as
// ready while it moves. What it answers to the stop is not the user's
// concern, but a stop lost on the way is sent again, and one that is never
// answered is told once, before the stand is offered.
void TestHLStandController::connectionOpensWithAStop()
{
    QFETCH(QByteArrayList, answers);
    QFETCH(bool, identityAsked);
    QFETCH(bool, notice);
    QFETCH(bool, streaming);
    QFETCH(bool, identityRefused);

    Fixture f;
    if (streaming)
        f.bench.stand.streamUnasked(20);
    if (identityRefused)
        f.bench.stand.replaceNext("GetInfo()", Reply::lines({"E1 (Unknown command)"}));
    f.bench.stand.setInfoLines({"XY-500L", "SN7", "2025-01-31", "4.1", "B", "C"});
    for (const QByteArray& answer : answers)
        f.bench.stand.replaceNext("Stop()",
                                  answer.isEmpty() ? Reply::none() : Reply::lines({answer}));
    QObject::connect(&f.controller, &HLStandController::stopNotConfirmed, &f.bench.context,
                     [&f] { f.log << "stop not confirmed"; });
    QSignalSpy identity(&f.controller.deviceInfoGetter(),
                        &Common::Communication::AbstractConnectionDeviceInfoGetter::finished);
    QObject shell;
    if (identityAsked) {
        // As the connection manager does, when it hears of the link.
        QObject::connect(f.bench.device->engineTarget(),
                         &Common::Communication::AbstractTarget::connectionStateChanged, &shell,
                         [&f](int state) {
                             if (state == 1)
                                 QVERIFY(f.controller.deviceInfoGetter().start());
                         });
    }
    QVERIFY(f.bench.connectLink());
    QVERIFY(f.waitFor("ready"));
    QList<QByteArray> wire;
    for (int i = 0; i < answers.size(); ++i)
        wire << "Stop()";
    // A stand left streaming would stream on, and into the identity read.
    // After a stop unanswered, or answered once of two writes, the first OK
    // may be its late one: the stream's end goes out again once the stand
    // has echoed.
    wire << "StopSending()";
    if (notice || answers.size() > 1)
        wire << "GetEcho()" << "StopSending()";
    if (identityAsked)
        wire << "GetInfo()";
    QTRY_COMPARE_WITH_TIMEOUT(f.bench.receivedLines(), wire, TestSupport::scaledMs(3000));
    QVERIFY(!f.bench.stand.isStreaming());
    QCOMPARE(f.log.filter("error"), QStringList());
    QCOMPARE(f.log.count("stop not confirmed"), notice ? 1 : 0);
    if (notice)
        QVERIFY(f.log.indexOf("stop not confirmed") < f.log.indexOf("ready"));
    QCOMPARE(f.controller.state(), HLStandController::Ready);
    if (identityAsked) {
        QTRY_COMPARE_WITH_TIMEOUT(identity.count(), 1, TestSupport::scaledMs(3000));
        QCOMPARE(identity.first().first().toBool(), !identityRefused);
        if (!identityRefused)
            QCOMPARE(f.controller.deviceInfoGetter().deviceInfo().model,
                     QStringLiteral("XY-500L"));
    }
}

void TestHLStandController::uploadProfileReadsItBack_data()
{
    QTest::addColumn<QByteArray>("failing");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("readBack");
    QTest::addColumn<QString>("id");  // of the uploaded profile; the stand's was "Old"

    const QString three = QStringLiteral("Three steps");
    QTest::newRow("written and read back")
        << QByteArray() << QStringList{"text:Uploading profile", "text:Loading profile",
                                       "text:Ready", "ready"}
        << QStringList{"", "Three steps", ""} << true << three;
    // An empty id is what the stand then holds, not the old name.
    QTest::newRow("written with an empty id")
        << QByteArray() << QStringList{"text:Uploading profile", "text:Loading profile",
                                       "text:Ready", "ready"}
        << QStringList{"", "", ""} << true << QString();
    // The header is on the stand: its id is, and it is read back, then the failure is told.
    QTest::newRow("a step fails")
        << QByteArray("SetStep(S,2,2,101,10,0,U,0.5)")
        << QStringList{"text:Uploading profile", "text:Loading profile", "error(7,2,2)",
                       "text:Ready", "ready"}
        << QStringList{"", "Three steps", ""} << true << three;
    // Refused, the header may still have been taken at a later write of it
    // (written again after silence, the refusal answering the first): the
    // profile is read back, and the page shows what the stand holds.
    QTest::newRow("the header fails")
        << QByteArray("SetProfile(S,2,Three steps,M,0,1,3,N,N)")
        << QStringList{"text:Uploading profile", "text:Loading profile", "error(5,2,2)",
                       "text:Ready", "ready"}
        << QStringList{"", "Old", ""} << true << three;
}

void TestHLStandController::uploadProfileReadsItBack()
{
    QFETCH(QByteArray, failing);
    QFETCH(QStringList, log);
    QFETCH(QStringList, ids);
    QFETCH(bool, readBack);
    QFETCH(QString, id);

    Fixture f;
    QVERIFY(f.reach(AtReady));
    f.bench.stand.setProfileCount(3);
    f.bench.stand.storeProfile('S', 2, "Old,M,0,1,3,N,N");
    f.controller.loadAppInfo(App::Step);
    QVERIFY(f.waitFor("ready"));
    QCOMPARE(f.controller.profileIds(App::Step), (QStringList{"", "Old", ""}));
    f.log.clear();
    const int wireFrom = f.bench.receivedLines().size();
    if (!failing.isEmpty())
        f.bench.stand.replaceNext(failing, Reply::lines({kE3}));

    f.controller.uploadProfile(1, Ryn::Stand::AppModelUnion(threeSteps(id)));
    QTRY_COMPARE_WITH_TIMEOUT(f.log, log, TestSupport::scaledMs(5000));
    QCOMPARE(f.controller.profileIds(App::Step), ids);
    const QList<QByteArray> wire = f.bench.receivedLines().mid(wireFrom);
    QCOMPARE(wire.contains("GetProfile(S,2)"), readBack);
    if (failing.isEmpty()) {
        QVERIFY(f.controller.profileExists(App::Step, 1));
        QCOMPARE(f.controller.cachedProfile(App::Step, 1).currentApp(), App::Step);
        QCOMPARE(Ryn::Stand::currentAppId(f.controller.cachedProfile(App::Step, 1)), id);
    }
}

void TestHLStandController::profilesCacheFollowsTheConnection()
{
    Fixture f;
    QVERIFY(f.reach(AtReady));
    f.bench.stand.setProfileCount(3);
    f.bench.stand.storeProfile('P', 3, "p,M,1,2,3,4,D,N");
    QVERIFY(!f.controller.profileExists(App::Peak, 2));

    f.controller.loadAppInfo(App::Peak);
    QVERIFY(f.waitFor("ready"));
    QVERIFY(f.controller.hasProfileIds(App::Peak));
    QCOMPARE(f.controller.profileIds(App::Peak).size(), 3);

    f.log.clear();
    f.controller.loadProfile(App::Peak, 2);
    QVERIFY(f.waitFor("ready"));
    QCOMPARE(f.log.first(), QStringLiteral("text:Loading profile"));
    QVERIFY2(f.controller.profileExists(App::Peak, 2), qPrintable(f.log.join(' ')));
    QCOMPARE(f.controller.cachedProfile(App::Peak, 2).currentApp(), App::Peak);
    QVERIFY(!f.controller.profileExists(App::Peak, HLStandController::kCachedProfilesPerApp));
    QVERIFY(!f.controller.profileExists(App::Manual, 2));

    f.controller.onDisconnected();
    QVERIFY(!f.controller.profileExists(App::Peak, 2));
    QVERIFY(!f.controller.hasProfileIds(App::Peak));
    QCOMPARE(f.controller.cachedProfile(App::Peak, 2).currentApp(), App::Peak);
    QCOMPARE(f.controller.availability(), 1);
}

void TestHLStandController::emptyFirmwareLeavesTheLinkAlone()
{
    Fixture f;
    QVERIFY(f.reach(AtReady));
    QCOMPARE(f.controller.availability(), 0);
    QVERIFY(!f.controller.upload(QByteArray(), nullptr));
    QCOMPARE(f.controller.state(), HLStandController::Ready);
    QCOMPARE(f.controller.availability(), 0);
    QVERIFY(f.log.isEmpty());
    // The link is still there: the stand still answers.
    f.controller.startManual(50);
    QVERIFY(f.waitFor("text:Manual mode: Listening"));
}

void TestHLStandController::firmwareThroughTheConnectedStand()
{
    const QByteArray hex = intelHex(50);
    const int blocks = (hex.size() + 1023) / 1024;
    QVERIFY(blocks > 1);
    FirmwareFixture f;
    QCOMPARE(f.controller.availability(), 1);
    QVERIFY(f.connectLink());
    QCOMPARE(f.controller.availability(), 0);
    QVERIFY(f.controller.upload(hex, &f.broker));
    QCOMPARE(f.controller.availability(), 2);
    // A second upload while the first runs is refused.
    QVERIFY(!f.controller.upload(hex, &f.broker));
    // The user starts the update on the stand once the stand was stopped
    // and the transfer waits for it at its own baud rate.
    QTRY_COMPARE_WITH_TIMEOUT(TestSupport::ptyBaudRate(f.pty.slavePath()), 115200,
                              TestSupport::scaledMs(3000));
    QCOMPARE(f.loader.receivedBytes(), QByteArray("Stop()\r\nStopSending()\r\nStop()\r\nStopSending()\r\n"));
    f.loader.startUpdate(50);

    QTRY_COMPARE_WITH_TIMEOUT(f.receiver.log.filter("finished").size(), 1, TestSupport::scaledMs(10000));
    QCOMPARE(f.receiver.log.last(), QStringLiteral("finished(1)"));
    QCOMPARE(f.receiver.log.first(), QStringLiteral("state(2)"));
    QCOMPARE(f.receiver.log.filter("progress").last(), QStringLiteral("progress(100)"));
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::None,
                              TestSupport::scaledMs(3000));
    QCOMPARE(f.targetStates.last(), QStringLiteral("(2,2)"));
    QCOMPARE(f.controller.availability(), 1);
    // Header, the data blocks, end of file, closing block.
    QCOMPARE(TestSupport::withoutResends(f.loader.frames()), TestSupport::standUploadFrames(hex));
    QCOMPARE(f.loader.baudAtFirstFrame(), 115200);

    // Connected again to the stand, which runs its program once more: the
    // same receiver hears the next upload's end once (cancelled here before
    // its stop's answer).
    f.loader.endUpdate();
    QVERIFY(f.connectLink());
    QCOMPARE(f.controller.availability(), 0);
    QVERIFY(f.controller.upload(hex, &f.broker));
    QVERIFY(f.controller.cancelUpload());
    QTRY_COMPARE_WITH_TIMEOUT(f.receiver.log.filter("finished").size(), 2, TestSupport::scaledMs(3000));
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::Ready,
                              TestSupport::scaledMs(3000));
    QTest::qWait(TestSupport::scaledMs(200));
    QCOMPARE(f.receiver.log.filter("finished").size(), 2);

    // An upload whose stop the stand leaves unanswered does not begin, and
    // the crosshead may move: the controller then refuses an upload as the
    // page does.
    f.loader.setAnswersCommands(false);
    QVERIFY(f.controller.upload(hex, &f.broker));
    QTRY_COMPARE_WITH_TIMEOUT(f.receiver.log.filter("finished").size(), 3, TestSupport::scaledMs(5000));
    QTRY_VERIFY_WITH_TIMEOUT(f.controller.state() == HLStandController::Ready
                                 && f.controller.mayBeMoving(),
                             TestSupport::scaledMs(5000));
    QCOMPARE(f.controller.availability(), 2);
    QVERIFY(!f.controller.upload(hex, &f.broker));
    QCOMPARE(f.controller.state(), HLStandController::Ready);
}

void TestHLStandController::offlineUploadOnlyWithoutAStand()
{
    using Common::Communication::ConnectionInfo;
    const QByteArray hex = intelHex(10);
    TestSupport::PtyPair bootPty;
    TestSupport::StandBootloaderSimulator loader(bootPty, bootPty.slavePath());
    const ConnectionInfo serial(Common::Communication::SerialConnectionInfo(bootPty.slavePath(), 9600));
    {
        // A connected stand takes its firmware through its own link only.
        FirmwareFixture f;
        QVERIFY(f.connectLink());
        QVERIFY(!f.controller.uploadOffline(hex, serial, false, &f.broker));
    }
    TaskManager queue;
    HLStandController controller(queue);
    RecordingReceiver receiver;
    Common::FirmwareProgressToReceiver broker;
    broker.setReceiver(&receiver);
    QVERIFY(!controller.uploadOffline(
        hex, ConnectionInfo(Common::Communication::LanConnectionInfo()), false, &broker));
    loader.startUpdate(50);
    QVERIFY(controller.uploadOffline(hex, serial, false, &broker));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.log.filter("finished").size(), 1, TestSupport::scaledMs(10000));
    QCOMPARE(receiver.log, (QStringList{"state(2)", "progress(100)", "finished(1)"}));
    // The product's own acknowledgement wait: a late one brings a resend.
    QCOMPARE(TestSupport::withoutResends(loader.frames()), TestSupport::standUploadFrames(hex));
}

namespace {

// Long enough that only the test answers a withheld command.
const int kHeldReplyMs = TestSupport::scaledMs(10000);

} // namespace

// A link lost while the identity read waits does not leave the read pending:
// the next connection is read again.
void TestHLStandController::linkLostDuringTheOpening()
{
    Fixture f;
    for (int i = 0; i <= TestSupport::StandDeviceBench::kResends; ++i)
        f.bench.stand.replaceNext("Stop()", Reply::none());
    QList<bool> started;
    QObject shell;  // as the connection manager, when it hears of the link
    QObject::connect(f.bench.device->engineTarget(),
                     &Common::Communication::AbstractTarget::connectionStateChanged, &shell,
                     [&](int state) {
                         if (state == 1)
                             started << f.controller.deviceInfoGetter().start();
                     });
    QSignalSpy identity(&f.controller.deviceInfoGetter(),
                        &Common::Communication::AbstractConnectionDeviceInfoGetter::finished);
    QVERIFY(f.bench.connectLink());
    QTRY_COMPARE_WITH_TIMEOUT(f.bench.stand.count("Stop()"), 1, TestSupport::scaledMs(3000));
    f.bench.comm.run([&] { f.bench.device->engineTarget()->dropLink(); });
    QVERIFY(f.waitFor("disconnected"));

    QVERIFY(f.bench.connectLink());
    QVERIFY(f.waitFor("ready"));
    QCOMPARE(started, (QList<bool>{true, true}));
    // Read once, on the second link.
    QTRY_COMPARE_WITH_TIMEOUT(identity.count(), 1, TestSupport::scaledMs(3000));
    QCOMPARE(identity.first().first().toBool(), true);
    QCOMPARE(f.bench.stand.count("GetInfo()"), 1);
}

void TestHLStandController::anOpeningStopNotConfirmedMayLeaveItMoving_data()
{
    QTest::addColumn<QByteArray>("answer"); // to every Stop(); empty: none at all
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("firmware");     // the stop before a firmware transfer
    QTest::newRow("confirmed") << QByteArray("OK") << "Ready" << false;
    QTest::newRow("refused") << QByteArray("E2 (Wrong parameter)") << "Stand may be moving"
                             << false;
    QTest::newRow("unanswered") << QByteArray() << "Stand may be moving" << false;
    QTest::newRow("refused before a firmware transfer")
        << QByteArray("E2 (Wrong parameter)") << "Stand may be moving" << true;
}

void TestHLStandController::anOpeningStopNotConfirmedMayLeaveItMoving()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, shown);
    QFETCH(bool, firmware);
    Fixture f;
    if (firmware) {
        // A stand driven from its own panel: the upload stops it first,
        // and the stand refuses every stop.
        QVERIFY(f.reach(AtReady));
        f.bench.stand.refuseEveryNamed("Stop", answer);
        QVERIFY(f.controller.upload(intelHex(1), nullptr));
        QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::Ready,
                                  TestSupport::scaledMs(3000));
        QCOMPARE(f.log.filter("error").size(), 1);
        f.bench.stand.clearRefusals();
    } else {
        // A stand still moving for a program that ended without stopping
        // it. A silence goes through every resend; an answer ends the stop
        // at once.
        const int scripted = answer.isEmpty() ? TestSupport::StandDeviceBench::kResends + 1 : 1;
        for (int i = 0; i < scripted; ++i)
            f.bench.stand.replaceNext("Stop()", answer.isEmpty() ? Reply::none()
                                                                 : Reply::lines({answer}));
        QVERIFY(f.bench.connectLink());
        QVERIFY(f.waitFor("ready"));
    }
    QCOMPARE(f.log.filter("text:").last(), "text:" + shown);
    QCOMPARE(f.controller.mayBeMoving(), shown != "Ready");

    // While it may move, a stop goes to the stand; once confirmed, it is at rest.
    const int wireFrom = f.wire().size();
    f.log.clear();
    f.controller.stop();
    if (shown == "Ready") {
        QTest::qWait(2 * TestSupport::StandDeviceBench::kReplyTimeoutMs);
        QCOMPARE(f.wire().mid(wireFrom), QList<QByteArray>());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.wire().mid(wireFrom), QList<QByteArray>{"Stop()"},
                              TestSupport::scaledMs(3000));
    QTRY_COMPARE_WITH_TIMEOUT(f.log.filter("text:").value(f.log.filter("text:").size() - 1),
                              QStringLiteral("text:Ready"),
                              TestSupport::scaledMs(3000));
}

void TestHLStandController::theStreamTheOpeningLeftOnIsEnded_data()
{
    QTest::addColumn<QByteArray>("silence");  // the answer to the opening's StopSending()
    QTest::addColumn<bool>("manual");         // a manual start given up, or a program's start
    QTest::addColumn<QList<QByteArray>>("wire");
    QTest::addColumn<QStringList>("log");
    const QStringList stopping{"text:Manual mode: Starting transmission",
                               "text:Manual mode: Stopping transmission", "text:Manual mode: ",
                               "text:Ready", "ready"};
    QTest::newRow("stream ended at the opening")
        << QByteArray("OK") << true << QList<QByteArray>{"SetSendingConfig(fptm,30)"}
        << QStringList{"text:Manual mode: Starting transmission", "text:Manual mode: ",
                       "text:Ready", "ready"};
    QTest::newRow("stream's end refused at the opening, a manual start given up")
        << kE2 << true << QList<QByteArray>{"SetSendingConfig(fptm,30)", "StopSending()"}
        << stopping;
    QTest::newRow("stream's end refused at the opening, a program's start")
        << kE2 << false << QList<QByteArray>{"StopSending()"}
        << QStringList{"text:Ready", "text:Ready", "text:Ready", "ready"};
}

// A stand found streaming that refused the opening's stream end streams on
// in Ready. Neither the manual panel shown and left before its
// StartSending() nor a program's start may leave that stream to the next
// run, which would take its lines for the run's own.
void TestHLStandController::theStreamTheOpeningLeftOnIsEnded()
{
    QFETCH(QByteArray, silence);
    QFETCH(bool, manual);
    QFETCH(QList<QByteArray>, wire);
    QFETCH(QStringList, log);
    Fixture f;
    f.bench.stand.streamUnasked(20);
    if (silence != "OK")
        f.bench.stand.refuseNextNamed("StopSending", silence);
    QVERIFY(f.bench.connectLink());
    QVERIFY(f.waitFor("ready"));
    QCOMPARE(f.bench.stand.isStreaming(), silence != "OK");
    QCOMPARE(f.controller.streamLeftOn(), silence != "OK");
    QCOMPARE(f.controller.transmissionState(), HLStandController::TransmissionIdle);
    f.log.clear();
    f.wireFrom = f.bench.receivedLines().size();

    if (manual)
        f.controller.startManual(30);
    f.controller.stopManual();
    QTRY_COMPARE_WITH_TIMEOUT(f.log, log, TestSupport::scaledMs(3000));
    QCOMPARE(f.wire(), wire);
    QVERIFY(!f.bench.stand.isStreaming());
    QCOMPARE(f.controller.state(), HLStandController::Ready);
    QVERIFY(!f.controller.streamLeftOn());
}

// A program's start asks the stand to end the stream it kept at the
// opening; before the end is answered the page reads another program's
// list. The stream's end leaves that read its state: Ready, and the start
// waiting for it, come with the read's own end.
void TestHLStandController::aKeptStreamsEndLeavesAReadBegunMeanwhile()
{
    Fixture f;
    f.bench.stand.streamUnasked(20);
    f.bench.stand.refuseNextNamed("StopSending", kE2);
    QVERIFY(f.bench.connectLink());
    QVERIFY(f.waitFor("ready"));
    QVERIFY(f.controller.streamLeftOn());
    f.log.clear();

    f.bench.stand.delayNextNamed("StopSending", TestSupport::scaledMs(150));
    f.controller.stopManual();
    f.controller.loadAppInfo(App::Step);
    QCOMPARE(f.controller.state(), HLStandController::LoadingAppInfo);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains("GetMaxStepCnt(S)")
                                 && f.controller.state() == HLStandController::Ready
                                 && f.log.contains("ready"),
                             TestSupport::scaledMs(3000));
    QCOMPARE(f.log.count("ready"), 1);
    const QStringList read = f.log.mid(f.log.indexOf("text:Loading app info"));
    QCOMPARE(read.count("text:Ready"), 1);
    QCOMPARE(read.mid(read.size() - 2), (QStringList{"text:Ready", "ready"}));
    QVERIFY(!f.bench.stand.isStreaming());
}

void TestHLStandController::commandsWhileOneIsOnItsWay_data()
{
    QTest::addColumn<QStringList>("actions");  // the first one's answer is held back
    QTest::addColumn<QList<QByteArray>>("wire");

    // The stop goes in place of the command on its way and of those queued;
    // the late answer it takes for that command's is settled by its echo.
    QTest::newRow("two targets")
        << QStringList{"pos150", "pos160"}
        << QList<QByteArray>{"SetPosition(150,300)", "Stop()", "GetEcho()"};
    QTest::newRow("three targets")
        << QStringList{"pos150", "pos160", "pos170"}
        << QList<QByteArray>{"SetPosition(150,300)", "Stop()", "GetEcho()"};
    QTest::newRow("two intervals")
        << QStringList{"interval20", "interval40"}
        << QList<QByteArray>{"SetSendingConfig(fptm,20)", "Stop()", "GetEcho()"};
    QTest::newRow("home twice")
        << QStringList{"home", "home"}
        << QList<QByteArray>{"FindHomePos()", "Stop()", "GetEcho()"};
    // The stand may not have heard the first: each press writes it again.
    QTest::newRow("stop twice")
        << QStringList{"stop", "stop"} << QList<QByteArray>{"Stop()", "Stop()", "Stop()"};
}

// The user may send again before the stand has answered; the emergency stop
// then goes out at once, what was asked before it is dropped, the late
// answer of the command it overtook does not confirm it, and the queue goes
// on with what the user asks afterwards.
void TestHLStandController::commandsWhileOneIsOnItsWay()
{
    QFETCH(QStringList, actions);
    QFETCH(QList<QByteArray>, wire);

    Fixture f(kHeldReplyMs);
    QVERIFY(f.reach(InManualMode));
    f.bench.stand.replaceNext(wire.first(), Reply::none());
    TestSupport::actOnStand(f.controller, actions.first());
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains(wire.first()), TestSupport::scaledMs(3000));
    for (const QString& action : actions.mid(1))
        TestSupport::actOnStand(f.controller, action);
    f.controller.forceStop();
    f.bench.stand.sendLine("OK");

    QTRY_COMPARE_WITH_TIMEOUT(f.wire(), wire, TestSupport::scaledMs(3000));
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::ManualMode,
                              TestSupport::scaledMs(3000));
    QCOMPARE(f.log.filter("error"), QStringList());
    // The queue is free: the next target and the end of manual mode go out.
    f.controller.setPositionAndSpeed(42, 300);
    f.controller.stopManual();
    QTRY_COMPARE_WITH_TIMEOUT(f.wire().mid(wire.size()),
                              (QList<QByteArray>{"SetPosition(42,300)", "StopSending()"}),
                              TestSupport::scaledMs(3000));
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::Ready,
                              TestSupport::scaledMs(3000));
}

// Closing the program while commands are on their way and queued: the
// controller goes first, the queue after it, and nothing of the controller's
// is started any more.
void TestHLStandController::destroyedWithCommandsOnTheirWay()
{
    auto f = std::make_unique<Fixture>(kHeldReplyMs);
    QVERIFY(f->reach(InManualMode));
    f->bench.stand.replaceNext("SetPosition(150,300)", Reply::none());
    f->controller.setPositionAndSpeed(150, 300);
    QTRY_VERIFY_WITH_TIMEOUT(f->wire().contains("SetPosition(150,300)"),
                             TestSupport::scaledMs(3000));
    f->controller.setSendingInterval(20, false);
    f->controller.findHomePosition();
    QVERIFY(f->queue.queuedCount() > 0);
    f.reset();
}

void TestHLStandController::forceStopCutsTheResetShort_data()
{
    QTest::addColumn<QByteArray>("held");  // on its way as the force stop comes
    QTest::addColumn<QList<QByteArray>>("wire");
    QTest::addColumn<int>("runState");

    // The stand did not end its paused run: it still holds it.
    // The reset's late answer, taken for the one the stop owes, is settled
    // by the stop's echo: the stop goes out once more.
    QTest::newRow("while the profile is made active")
        << QByteArray("SetActiveProfile(S,1)")
        << QList<QByteArray>{"SetActiveProfile(S,1)", "Stop()", "GetEcho()", "Stop()"}
        << int(HLStandController::Paused);
    QTest::newRow("while the stand resets")
        << QByteArray("Reset()")
        << QList<QByteArray>{"SetActiveProfile(S,1)", "Reset()", "Stop()", "GetEcho()", "Stop()"}
        << int(HLStandController::Idle);
}

// An emergency stop during the reset that ends a paused run: nothing of the
// reset is sent after it, and the controller is force stopping until the
// stop's answer, whatever the reset's answer brings meanwhile.
void TestHLStandController::forceStopCutsTheResetShort()
{
    QFETCH(QByteArray, held);
    QFETCH(QList<QByteArray>, wire);
    QFETCH(int, runState);

    Fixture f(kHeldReplyMs);
    QVERIFY(f.reach(AfterStop));
    f.bench.stand.replaceNext(held, Reply::none());
    f.bench.stand.replaceNext("Stop()", Reply::none());
    f.bench.stand.replaceNext("Stop()", Reply::none());
    f.controller.reset(App::Step, 0);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains(held), TestSupport::scaledMs(3000));
    f.controller.forceStop();
    f.bench.stand.sendLine("OK");
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().count("Stop()") == 2, TestSupport::scaledMs(3000));
    // The stop's answer is the test's: whatever came before it is taken.
    QTest::qWait(TestSupport::StandDeviceBench::kReplyTimeoutMs);
    QCOMPARE(f.controller.state(), HLStandController::ForceStopping);
    QCOMPARE(f.log.count("ready"), 0);

    f.bench.stand.sendLine("OK");
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::Ready,
                              TestSupport::scaledMs(3000));
    QTest::qWait(2 * TestSupport::StandDeviceBench::kReplyTimeoutMs);
    QCOMPARE(f.wire(), wire);
    QCOMPARE(int(f.controller.runState()), runState);
    QCOMPARE(f.controller.runningApp(), App::Step);
    QCOMPARE(f.log.filter("error"), QStringList());
    QCOMPARE(f.log.count("ready"), 1);
    QCOMPARE(f.log.last(), QStringLiteral("ready"));
}

void TestHLStandController::runEndAndItsStopCross_data()
{
    QTest::addColumn<bool>("forced");
    QTest::newRow("stop") << false;
    QTest::newRow("force stop") << true;
}

// The stand ends its run as the stop goes out: it answers the stop after the
// end. The run is over, not paused: the next start is a new run.
void TestHLStandController::runEndAndItsStopCross()
{
    QFETCH(bool, forced);
    Fixture f;
    QVERIFY(f.reach(InProfileRun));
    f.bench.stand.replaceNext("Stop()", Reply::lines({kTestEnd, "OK"}));
    if (forced)
        f.controller.forceStop();
    else
        f.controller.stop();
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::Ready,
                              TestSupport::scaledMs(3000));
    QTest::qWait(2 * TestSupport::StandDeviceBench::kReplyTimeoutMs);
    QCOMPARE(f.log.count("peak"), 1);
    QCOMPARE(f.log.count("running(false)"), 1);
    QCOMPARE(f.log.filter("error"), QStringList());
    QVERIFY(!f.controller.isPaused());
    QCOMPARE(f.controller.runState(), HLStandController::Idle);
    QVERIFY(f.controller.mayHoldPausedRun());

    f.controller.start(App::Step, 1, 100);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains("StartAndSend()"), TestSupport::scaledMs(3000));
    QVERIFY(f.wire().contains("ResetTravelDistance()"));
}

void TestHLStandController::aRunThatEndsDuringAResetIsOver_data()
{
    QTest::addColumn<bool>("forced");  // else the stand refuses the profile
    QTest::newRow("the reset cut short by a force stop") << true;
    QTest::newRow("the reset refused") << false;
}

// Reset/Load profile pressed during a run, which ends before the reset does:
// a reset that ends short of its Reset() puts back no run, so no stop
// pauses one and the next start is a new run.
void TestHLStandController::aRunThatEndsDuringAResetIsOver()
{
    QFETCH(bool, forced);
    Fixture f;
    QVERIFY(f.reach(InProfileRun));
    f.bench.stand.replaceNext("SetActiveProfile(S,1)", Reply::none());
    f.controller.reset(App::Step, 0);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains("SetActiveProfile(S,1)"),
                             TestSupport::scaledMs(3000));
    f.bench.stand.sendLine(kTestEnd);
    QVERIFY(f.waitFor("peak"));
    if (forced) {
        f.controller.forceStop();
        QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains("Stop()"), TestSupport::scaledMs(3000));
        f.bench.stand.sendLine("OK");
    } else {
        f.bench.stand.sendLine(kE5);
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::Ready,
                              TestSupport::scaledMs(3000));
    QCOMPARE(f.controller.runState(), HLStandController::Idle);
    QCOMPARE(f.log.count("running(false)"), 1);
    QVERIFY(!f.wire().contains("Reset()"));

    f.controller.start(App::Step, 1, 100);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains("StartAndSend()"), TestSupport::scaledMs(3000));
    QVERIFY(f.wire().contains("ResetTravelDistance()"));
}

void TestHLStandController::stopOutsideARunHaltsAMovingCrosshead_data()
{
    QTest::addColumn<bool>("reached");  // the stand's results show it there
    QTest::newRow("target not reached") << false;
    QTest::newRow("target reached") << true;
}

// Manual mode left with a target the stand has not been seen to reach: the
// status does not say Ready over a crosshead that may move, and a stop sent
// outside a run halts it.
void TestHLStandController::stopOutsideARunHaltsAMovingCrosshead()
{
    QFETCH(bool, reached);
    Fixture f;
    QVERIFY(f.reach(InManualMode));
    // The simulated stand's manual stream shows the crosshead 0.25 mm further
    // each line (50 ms): a target 20 lines ahead is shown reached after its
    // answer, one 150 mm ahead not during the test.
    const int line = f.bench.stand.sentResults() + (reached ? 20 : 600);
    const double target = line * 0.25;
    f.controller.setPositionAndSpeed(target, 300);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains("SetPosition(" + QByteArray::number(target)
                                               + ",300)"),
                             TestSupport::scaledMs(3000));
    const int seen = qMax(f.bench.stand.sentResults(), reached ? line : 0);
    QTRY_VERIFY_WITH_TIMEOUT(f.bench.stand.sentResults() >= seen + 3, TestSupport::scaledMs(5000));
    f.controller.stopManual();
    QVERIFY(f.waitFor("ready"));
    const QString stillMoving = QStringLiteral("text:Stand may be moving");
    QCOMPARE(f.log.filter("text:").last(), reached ? QStringLiteral("text:Ready") : stillMoving);
    QCOMPARE(f.log.contains("text:Ready"), reached);
    f.log.clear();
    const int wireFrom = f.wire().size();

    f.controller.stop();
    if (reached) {
        QTest::qWait(2 * TestSupport::StandDeviceBench::kReplyTimeoutMs);
        QCOMPARE(f.wire().mid(wireFrom), QList<QByteArray>());
        QCOMPARE(f.log, QStringList());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.wire().mid(wireFrom), QList<QByteArray>{"Stop()"},
                              TestSupport::scaledMs(3000));
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::Ready,
                              TestSupport::scaledMs(3000));
    QCOMPARE(f.log.filter("text:").last(), QStringLiteral("text:Ready"));
    QCOMPARE(f.log.filter("error"), QStringList());
    // Known stopped: a second stop has nothing to halt.
    f.controller.stop();
    QTest::qWait(2 * TestSupport::StandDeviceBench::kReplyTimeoutMs);
    QCOMPARE(f.wire().mid(wireFrom), QList<QByteArray>{"Stop()"});
}

void TestHLStandController::stopHaltsHomingAndAReset_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("command");  // "home", "reset", or "held reset": its answer held
    QTest::addColumn<QString>("text");     // the state text while the crosshead may move

    QTest::newRow("home from ready") << int(AtReady) << "home" << "Stand may be moving";
    QTest::newRow("home in manual mode") << int(InManualMode) << "home" << "Stand may be moving";
    QTest::newRow("the return after a reset") << int(AtReady) << "reset" << "Stand may be moving";
    QTest::newRow("the return after a reset during a run")
        << int(InProfileRun) << "reset" << "Stand may be moving";
    QTest::newRow("a reset on its way") << int(AtReady) << "held reset"
                                        << "Profile mode: Resetting";
}

// Homing and a reset's return move the crosshead after the stand's answer:
// the status does not say Ready, and a plain stop halts it.
void TestHLStandController::stopHaltsHomingAndAReset()
{
    QFETCH(int, setup);
    QFETCH(QString, command);
    QFETCH(QString, text);

    Fixture f(kHeldReplyMs);
    QVERIFY(f.reach(Situation(setup)));
    QByteArray sent = "FindHomePos()";
    if (command == QLatin1String("home")) {
        f.controller.findHomePosition();
    } else {
        sent = "Reset()";
        if (command == QLatin1String("held reset"))
            f.bench.stand.replaceNext(sent, Reply::lines({"OK"}, TestSupport::scaledMs(500)));
        f.controller.reset(App::Step, 1);
    }
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains(sent), TestSupport::scaledMs(3000));
    if (command != QLatin1String("held reset"))
        QTRY_VERIFY_WITH_TIMEOUT(f.controller.state() != HLStandController::ProfileMode,
                                 TestSupport::scaledMs(3000));
    QCOMPARE(f.controller.stateTextNow(), text);
    QVERIFY(!f.log.contains("text:Ready"));
    // The command's answer taken: the stop owes none, or its echo would
    // settle that and follow it on the wire.
    if (command != QLatin1String("held reset"))
        QTRY_VERIFY_WITH_TIMEOUT(!f.queue.isBusy(), TestSupport::scaledMs(3000));
    const int from = f.wire().size();

    f.controller.stop();
    QTRY_COMPARE_WITH_TIMEOUT(f.wire().mid(from), QList<QByteArray>{"Stop()"},
                              TestSupport::scaledMs(3000));
    QTRY_VERIFY_WITH_TIMEOUT(f.controller.state() == HLStandController::Ready
                                 || f.controller.state() == HLStandController::ManualMode,
                             TestSupport::scaledMs(3000));
    QVERIFY(!f.controller.mayBeMoving());
    QCOMPARE(f.log.filter("error"), QStringList());
}

// The stand may begin a run it never confirmed: the status does not say
// Ready, a plain stop halts it, and a new run resets that one first.
void TestHLStandController::anUnansweredStartMayHaveBegunARun()
{
    Fixture f;
    QVERIFY(f.reach(AtReady));
    f.bench.stand.replaceNext("StartAndSend()", Reply::none());
    f.controller.start(App::Step, 1, 100);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains("StartAndSend()"), TestSupport::scaledMs(3000));
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::Ready,
                              TestSupport::scaledMs(10000));
    QCOMPARE(f.controller.stateTextNow(), QStringLiteral("Stand may be moving"));
    QCOMPARE(f.log.filter("error").size(), 1);

    const int from = f.wire().size();
    f.controller.stop();
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().mid(from).startsWith("Stop()"), TestSupport::scaledMs(3000));
    QTRY_VERIFY_WITH_TIMEOUT(!f.controller.mayBeMoving(), TestSupport::scaledMs(10000));
    QCOMPARE(f.controller.stateTextNow(), QStringLiteral("Ready"));

    QVERIFY(f.controller.mayHoldPausedRun());
}

// A force stop overtakes a Reset() the stand may have carried out: refused,
// the stop leaves the crosshead perhaps returning, not "Ready"; a plain stop
// then halts it.
void TestHLStandController::aResetOvertakenOnItsWayMayReturnTheCrosshead()
{
    Fixture f(kHeldReplyMs);
    QVERIFY(f.reach(AtReady));
    f.bench.stand.replaceNext("Reset()", Reply::none());
    f.bench.stand.refuseEveryNamed("Stop", "E2 (Wrong parameter)");
    f.controller.reset(App::Step, 1);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains("Reset()"), TestSupport::scaledMs(3000));
    f.controller.forceStop();
    QTRY_VERIFY_WITH_TIMEOUT(!f.log.filter("error").isEmpty(), TestSupport::scaledMs(5000));
    QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::Ready,
                              TestSupport::scaledMs(3000));
    QVERIFY(f.controller.mayBeMoving());
    QCOMPARE(f.controller.stateTextNow(), QStringLiteral("Stand may be moving"));

    f.bench.stand.clearRefusals();
    const int from = f.wire().size();
    f.controller.stop();
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().mid(from).startsWith("Stop()"), TestSupport::scaledMs(3000));
    QTRY_VERIFY_WITH_TIMEOUT(!f.controller.mayBeMoving(), TestSupport::scaledMs(5000));
    QCOMPARE(f.controller.stateTextNow(), QStringLiteral("Ready"));
}

void TestHLStandController::aLateRunEndEndsNoOtherMode_data()
{
    QTest::addColumn<bool>("paused");  // else no run: the manual stream starts
    QTest::newRow("the manual stream starting") << false;
    QTest::newRow("an upload after a pause") << true;
}

// The stand's end of a run that is no longer running here (a start given
// up, a paused run) comes while the page does something else: that goes on
// to its own end, and the end only leaves no run behind.
void TestHLStandController::aLateRunEndEndsNoOtherMode()
{
    QFETCH(bool, paused);
    Fixture f;
    QVERIFY(f.reach(paused ? AfterStop : AtReady));
    if (paused) {
        f.bench.stand.setProfileCount(3);
        f.controller.loadAppInfo(App::Step);
        QVERIFY(f.waitFor("ready"));
        f.log.clear();
    }
    // The end comes before the operation's answer.
    const QByteArray written =
        paused ? "SetProfile(S,2,Three steps,M,0,1,3,N,N)" : "StartSending()";
    f.bench.stand.replaceNext(written, Reply::none());
    const auto busy = paused ? HLStandController::UploadingProfile : HLStandController::ManualMode;
    if (paused)
        f.controller.uploadProfile(1, Ryn::Stand::AppModelUnion(threeSteps("Three steps")));
    else
        f.controller.startManual(50);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains(written), TestSupport::scaledMs(3000));
    f.bench.stand.sendLine(kTestEnd);
    QVERIFY(f.waitFor("peak"));
    QCOMPARE(f.controller.state(), busy);
    QCOMPARE(f.controller.runState(), HLStandController::Idle);
    // The stand takes the line it answers.
    if (paused)
        f.bench.stand.storeProfile('S', 2, "Three steps,M,0,1,3,N,N");
    f.bench.stand.sendLine("OK");
    if (paused) {
        QTRY_COMPARE_WITH_TIMEOUT(f.controller.state(), HLStandController::Ready,
                                  TestSupport::scaledMs(3000));
        QCOMPARE(f.controller.profileIds(App::Step), (QStringList{"", "Three steps", ""}));
    } else {
        QVERIFY(f.waitFor("text:Manual mode: Listening"));
        QCOMPARE(f.controller.state(), HLStandController::ManualMode);
    }
    QCOMPARE(f.log.filter("error"), QStringList());
}

void TestHLStandController::forceStopEndsTheOperationItCut_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("held");  // the beginning of the line on its way at the press
    QTest::addColumn<QString>("id");       // of profile 2 in the list and the cache afterwards

    QTest::newRow("profile load") << "load" << QByteArray("GetProfile(") << "Old";
    QTest::newRow("program information") << "info" << QByteArray("GetProfileCnt(") << "Old";
    // The stand took the new profile line: the page shows what it holds.
    QTest::newRow("upload, its profile line taken")
        << "upload" << QByteArray("SetProfile(") << "Three steps";
}

// A force stop overtakes an operation of the configuration: the operation
// still ends with ready(), and a profile the stop may have cut short in
// writing is read back before it is shown.
void TestHLStandController::forceStopEndsTheOperationItCut()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, held);
    QFETCH(QString, id);

    Fixture f(kHeldReplyMs);
    QVERIFY(f.reach(AtReady));
    f.bench.stand.setProfileCount(3);
    f.bench.stand.storeProfile('S', 2, "Old,M,0,1,3,N,N");
    for (int step = 1; step <= 3; ++step)
        f.bench.stand.storeStep('S', 2, step, QByteArray::number(99 + step) + ",10,0,U,0.5");
    f.controller.loadAppInfo(App::Step);
    QVERIFY(f.waitFor("ready"));
    f.log.clear();
    f.controller.loadProfile(App::Step, 1);
    QVERIFY(f.waitFor("ready"));
    f.log.clear();
    f.bench.stand.setAnswerDelayMs(TestSupport::scaledMs(200));
    const int from = f.wire().size();

    if (operation == QLatin1String("load"))
        f.controller.loadProfile(App::Step, 1);
    else if (operation == QLatin1String("info"))
        f.controller.loadAppInfo(App::Step);
    else
        f.controller.uploadProfile(1, Ryn::Stand::AppModelUnion(threeSteps("Three steps")));
    const auto heldSent = [&] {
        const QList<QByteArray> lines = f.wire().mid(from);
        return std::any_of(lines.cbegin(), lines.cend(),
                           [&](const QByteArray& line) { return line.startsWith(held); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(heldSent(), TestSupport::scaledMs(3000));
    f.controller.forceStop();
    QTRY_COMPARE_WITH_TIMEOUT(f.log.count("ready"), 1, TestSupport::scaledMs(10000));
    QCOMPARE(f.controller.state(), HLStandController::Ready);
    QCOMPARE(f.log.filter("error"), QStringList());
    QCOMPARE(f.controller.profileIds(App::Step).value(1), id);
    QVERIFY(f.controller.profileExists(App::Step, 1));
    QCOMPARE(Ryn::Stand::currentAppId(f.controller.cachedProfile(App::Step, 1)), id);
    const QList<QByteArray> afterStop = f.wire().mid(f.wire().indexOf("Stop()"));
    QCOMPARE(afterStop.contains("GetProfile(S,2)"), operation == QLatin1String("upload"));
}

QTEST_GUILESS_MAIN(TestHLStandController)
#include "tst_hlstandcontroller.moc"
