#include "app/communication/controllers/HLStandController.h"
#include "app/communication/stand/NStand.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/TaskManager.h"
#include "tests/support/device/StandDeviceBench.h"

#include <QSignalSpy>
#include <QTest>

using namespace Ryn;
using Ryn::Communication::Stand::ExecError;
using Ryn::Communication::Stand::StandResult;
using Ryn::Stand::HLStandController;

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
};

// The controller in the test thread over the stand's device object in a
// communication thread; what the controller emits is logged in order.
struct Fixture
{
    Fixture()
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
        if (!bench.connectLink() || !QTest::qWaitFor([&] { return log.contains("ready"); }))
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
        return QTest::qWaitFor([&] { return log.contains(entry); }, 3000);
    }

    QList<QByteArray> wire() const { return bench.receivedLines().mid(wireFrom); }

    TestSupport::StandDeviceBench bench;
    TaskManager queue;
    HLStandController controller{queue};
    QStringList log;
    int wireFrom = 0;
};

} // namespace

class TestHLStandController : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void profilesCacheFollowsTheConnection();
    void emptyFirmwareLeavesTheLinkAlone();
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
        << QList<QByteArray>{"SetPosition(12.5,100)"} << QStringList{"error(16,2,2)"};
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
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.log, log, 3000);
    // Nothing more arrives after the expected end.
    QTest::qWait(2 * TestSupport::StandDeviceBench::kReplyTimeoutMs);
    QCOMPARE(f.log, log);
    QCOMPARE(f.wire().mid(0, wire.size()), wire);
    if (action != StartManual && setup != InManualMode)
        QCOMPARE(f.wire(), wire);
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

QTEST_GUILESS_MAIN(TestHLStandController)
#include "tst_hlstandcontroller.moc"
