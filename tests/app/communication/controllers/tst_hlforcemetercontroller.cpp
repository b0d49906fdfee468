/*
 * Drives the force gauge controller against a simulated gauge on a pseudo-terminal and checks, in
 * order, what the controller tells the page and what reaches the wire. Most tests build a Fixture:
 * the controller works in the test thread, while the device object and its link are made in a
 * communication thread. reach() connects, starts a run if asked, then empties both records, so
 * that a test sees just what its own action causes. Commands go from the controller through the
 * device to the simulator, and replies and samples come back as signals the fixture logs. Firmware
 * uploads are answered by a boot loader simulator.
 */
#include "app/communication/controllers/HLForcemeterController.h"
#include "app/communication/forcegauge/NForceGauge.h"
#include "common/communication/device/EchoChecker.h"
#include "common/communication/engine/AbstractConnectionDeviceInfoGetter.h"
#include "common/communication/firmware/FirmwareProgressToReceiver.h"
#include "common/communication/firmware/IFirmwareProgressReceiver.h"
#include "common/communication/firmware/S19FirmwareFileDataIterator.h"
#include "common/communication/links/CRS232.h"
#include "common/communication/log/Logger.h"
#include "common/communication/records/ConnectionInfo.h"
#include "common/communication/records/LanConnectionInfo.h"
#include "common/communication/records/SerialConnectionInfo.h"
#include "tests/support/PtyPair.h"
#include "tests/support/Resends.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/CommThread.h"
#include "tests/support/device/DeviceEngineBench.h"
#include "tests/support/device/GaugeBootloaderSimulator.h"
#include "tests/support/device/ScaledDeviceTimings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace Ryn;
using Ryn::Communication::NForceGauge;
using namespace TestSupport;

namespace {

// Given to the controller as the first of its request timings and used again by
// waitPastReplyTime(), so the wait stays longer than the time-out when either is scaled.
const int kReplyTimeoutMs = TestSupport::scaledMs(300);

// Where reach() leaves the controller before the action: connected and idle, or with a run
// confirmed by "started".
enum Situation { AtReady, WhileRunning };
// What a row of operations() does once the setup is reached. The data table carries the value as
// an int, and the switch in operations() casts it back, so a new entry needs a case there.
enum Operation {
    Start,
    Stop,
    ReadSdList,
    ReadSdFile,
    EchoEndsDuringSdList,
    DropLink,
    DisconnectDuringSdList,
    DisconnectDuringSdFile,
    DisconnectWhileStopping,
    RestartAfterCutStart,
    StopAfterCutStop,
    StartAndReadWhileRunning,
    StopWhenReady,
};

// Progress, states and results as one list of texts.
struct RecordingReceiver : Common::IFirmwareProgressReceiver
{
    // Calls in the order they came, as in "state(1)", "progress(1)", "state(2)"; tests filter it
    // by prefix or look at its last entry.
    QStringList log;
    void setProgress(int p) override { log << QStringLiteral("progress(%1)").arg(p); }
    void setFinished(int r) override { log << QStringLiteral("finished(%1)").arg(r); }
    void setState(int c) override { log << QStringLiteral("state(%1)").arg(c); }
};

// Gives an empty array when the file cannot be opened, so a caller should check the line count
// before relying on the bytes.
QByteArray firmwareFixture()
{
    // Made by objcopy (see make_firmware_fixtures.sh beside it).
    QFile file(QStringLiteral(MORVANE_TESTS_DIR "/common/communication/firmware/data/five_lines.S19"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The controller in the test thread over the gauge's device object in a
// communication thread, its link on a pty served by the simulated gauge.
// What the controller emits is logged in order; samples apart.
struct Fixture
{
    // The silence before a keep-alive keeps the product's length unless a test passes a shorter
    // one, as openingStopsAStream() does to see the keep-alive soon.
    explicit Fixture(int echoSilenceMs = Common::Communication::EchoChecker::kSilenceMs)
        : gauge(pty)
    {
        // The unit comes back as the last part of a logged sample, as in "25/12.5/N".
        gauge.setUnit("N");
        gauge.addFile("A.TXT", SimulatedForceGauge::reportFile({"1.5"}));
        // The file the read tests ask for. Its three values arrive as 14 lines, "sdData(1,14)",
        // since the report has other lines around them.
        gauge.addFile("B.TXT", SimulatedForceGauge::reportFile({"1.5", "-2.25", "3"}));
        gauge.addFile("C.TXT", SimulatedForceGauge::reportFile({}));
        NForceGauge::Timings timings;
        // Shortened upload timings for the device; uploadOffline() does not go through this object
        // and keeps its own.
        timings.firmware = DeviceEngineBench::fastUploads();
        timings.echoSilenceMs = echoSilenceMs;
        // Built inside the communication thread so that the object belongs to it; from here on,
        // calls on its target go through comm.run().
        device = comm.run([&] { return new NForceGauge(commLog, timings); });
        controller.setDevice(device);
        // Keeps the "SJ" keep-alive off the wire, or the exact comparisons of wire() would depend
        // on how long a test waits. openingStopsAStream() turns it on at its end.
        controller.setConnectionCheck(false);

        // Copied into the lambdas below, so it may go out of scope with the constructor; what it
        // holds is the fixture's pointer.
        auto add = [this](const QString& entry) { log << entry; };
        using C = HLForcemeterController;
        // The context object is a member declared after the controller, so it is destroyed first
        // and takes these connections with it: nothing the controller emits while being destroyed
        // can reach a log already gone.
        QObject::connect(&controller, &C::stateText, &context,
                         [add](const QString& text) { add("text:" + text); });
        QObject::connect(&controller, &C::intervalRead, &context,
                         [add](int ms) { add(QStringLiteral("interval(%1)").arg(ms)); });
        QObject::connect(&controller, &C::baudIntervalError, &context, [add](int ms, int baud) {
            add(QStringLiteral("baudError(%1,%2)").arg(ms).arg(baud));
        });
        QObject::connect(&controller, &C::startError, &context, [add] { add("startError"); });
        QObject::connect(&controller, &C::queryIntervalError, &context,
                         [add] { add("queryError"); });
        QObject::connect(&controller, &C::stopError, &context, [add] { add("stopError"); });
        QObject::connect(&controller, &C::started, &context, [add] { add("started"); });
        QObject::connect(&controller, &C::stopped, &context, [add] { add("stopped"); });
        QObject::connect(&controller, &C::sdFileNameEntry, &context, [add](const QByteArray& n) {
            add("sdName(" + QString::fromLatin1(n) + ')');
        });
        QObject::connect(&controller, &C::sdFileNameReadFinish, &context, [add](bool ok) {
            add(QStringLiteral("sdListEnd(%1)").arg(ok));
        });
        QObject::connect(&controller, &C::sdFileData, &context,
                         [add](bool ok, const QList<QByteArray>& lines) {
                             add(QStringLiteral("sdData(%1,%2)").arg(ok).arg(lines.size()));
                         });
        // Kept out of the log because the number of samples depends on time, and the log is
        // compared as a whole.
        QObject::connect(&controller, &C::measurement, &context,
                         [this](int ms, double value, const QByteArray& unit) {
                             samples << QStringLiteral("%1/%2/%3").arg(ms).arg(value).arg(
                                 QString::fromLatin1(unit));
                         });
    }

    // The body runs before members are destroyed, so the communication thread is still there to
    // destroy the device, and the logger the device was given outlives it.
    ~Fixture() { comm.destroy(device); }

    // True once the controller is Ready, which comes after the opening stop is answered. The wait
    // looks at the state alone, so whoever reconnects must first see the old link end, or a Ready
    // left over would pass at once. The baud here is the link's; the one the interval check uses
    // is set by setBaudRate().
    bool connectLink(int baud = 9600)
    {
        const QString port = pty.slavePath();
        // The link is made in the same thread as the device that takes it.
        auto* link = comm.run([&] {
            return new Common::Communication::CRS232(port, baud, QString(), nullptr,
                                                     SimulatedSerialDevice::kTestSettlingTimeMs);
        });
        comm.run([&] { device->engineTarget()->attachInterface(link); });
        return QTest::qWaitFor([&] { return controller.state() == HLForcemeterController::Ready; },
                               TestSupport::scaledMs(3000));
    }

    // Brings a connected fixture to the setup and hands it over with empty records. Samples are
    // not cleared, so after a start the first one may already be there.
    bool reach(Situation setup)
    {
        if (!connectLink())
            return false;
        if (setup == WhileRunning) {
            // start() just begins the exchange; the run counts from "started", after the gauge has
            // answered both the interval query and the start command.
            controller.start();
            if (!waitFor("started"))
                return false;
        }
        // Drops the opening stop and, for a run, its start from both records; this is why no row
        // lists the connection's own "Se0".
        log.clear();
        gauge.clearReceived();
        return true;
    }

    // Matches a whole entry, so "text:" is not met by "text:Ready". It searches everything since
    // the last clear, so an entry already logged ends the wait at once.
    bool waitFor(const QString& entry)
    {
        return QTest::qWaitFor([&] { return log.contains(entry); }, TestSupport::scaledMs(3000));
    }

    // Long enough for an unanswered request to end.
    static void waitPastReplyTime() { QTest::qWait(kReplyTimeoutMs + TestSupport::scaledMs(200)); }

    // The lines the gauge received since clearReceived(), in order, including commands it was told
    // to leave unanswered.
    QList<QByteArray> wire() const
    {
        QList<QByteArray> lines;
        for (const auto& received : gauge.receivedLines())
            lines << received.data;
        return lines;
    }

    // Declaration order matters here: the gauge is constructed on the pty and must be destroyed
    // before it, which the reverse order of destruction gives.
    PtyPair pty;
    SimulatedForceGauge gauge;
    Common::Communication::Logger commLog;
    CommThread comm;
    // Created in the constructor and destroyed in the destructor, both through the communication
    // thread.
    NForceGauge* device = nullptr;
    // The short reply time-out lets unanswered requests end quickly; it is the same value
    // waitPastReplyTime() builds on.
    HLForcemeterController controller{Communication::GaugeRequestTimings{
        kReplyTimeoutMs, 0, TestSupport::scaledMs(TestSupport::kIdentityWindowMs)}};
    QObject context;
    QStringList log;
    // One "interval/value/unit" text per sample.
    QStringList samples;
};

} // namespace

class TestHLForcemeterController : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void firmwareThroughTheConnectedGauge();
    void emptyFirmwareLeavesTheLinkAlone();
    void offlineUploadOnlyWithoutAGauge();
    void stateTextsInPolish();
    void openingStopsAStream_data();
    void openingStopsAStream();
    void unconfirmedStop_data();
    void unconfirmedStop();
};

// A row gives the setup, the baud and interval reply, a command the gauge leaves unanswered, the
// action, and then the exact wire lines and log expected. In the mute count, 1 silences the first
// such command and lets the next be answered, while -1 is used where no answer is to come at all.
void TestHLForcemeterController::operations_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("baud");
    QTest::addColumn<QByteArray>("intervalReply");
    QTest::addColumn<QByteArray>("muted");
    QTest::addColumn<int>("muteTimes");
    QTest::addColumn<int>("action");
    QTest::addColumn<QList<QByteArray>>("wire");
    QTest::addColumn<QStringList>("log");

    // The device's own interval report and the starter's after its check.
    const QStringList startedAt25{"text:Starting", "interval(25)", "interval(25)",
                                  "text:Running", "started"};
    // A start asks the interval first and sends the start command only if the answer passes the
    // baud check.
    const QList<QByteArray> startWire{"St?", "Se1"};
    // "FAST" stands for 25 ms in the gauge's answer, which 9600 baud can carry.
    QTest::newRow("FAST at 9600 starts")
        << int(AtReady) << 9600 << QByteArray("FAST") << QByteArray() << 0 << int(Start)
        << startWire << startedAt25;
    // "0.011 s" is read as 11 ms and refused for 9600, so "Se1" is never sent. The interval is
    // told once here, after the error, instead of twice before the run.
    QTest::newRow("11 ms is too short for 9600")
        << int(AtReady) << 9600 << QByteArray("0.011 s") << QByteArray() << 0 << int(Start)
        << QList<QByteArray>{"St?"}
        << QStringList{"text:Starting", "text:Ready", "baudError(11,9600)", "interval(11)"};
    // The same 11 ms that the row above refuses goes through, because no baud is set to check it
    // against.
    QTest::newRow("baud 0 skips the check")
        << int(AtReady) << 0 << QByteArray("0.011 s") << QByteArray() << 0 << int(Start)
        << startWire
        << QStringList{"text:Starting", "interval(11)", "interval(11)", "text:Running",
                       "started"};
    // Without an interval there is nothing to check, so the start ends before "Se1" and tells
    // queryError, not startError.
    QTest::newRow("interval query unanswered")
        << int(AtReady) << 9600 << QByteArray("FAST") << QByteArray("St?") << -1 << int(Start)
        << QList<QByteArray>{"St?"} << QStringList{"text:Starting", "text:Ready", "queryError"};
    // The interval was already read and told, so both reports stand although the run never begins.
    QTest::newRow("start unanswered")
        << int(AtReady) << 9600 << QByteArray("FAST") << QByteArray("Se1") << -1 << int(Start)
        << startWire
        << QStringList{"text:Starting", "interval(25)", "interval(25)", "text:Ready",
                       "startError"};
    QTest::newRow("stop") << int(WhileRunning) << 9600 << QByteArray("FAST") << QByteArray() << 0
                          << int(Stop) << QList<QByteArray>{"Se0"}
                          << QStringList{"text:Stopping", "text:Ready", "stopped"};
    // A muted "Se0" is not obeyed either: samples go on, and they put the controller back to
    // Running rather than Ready.
    QTest::newRow("gauge mute on Se0 keeps running")
        << int(WhileRunning) << 9600 << QByteArray("FAST") << QByteArray("Se0") << -1
        << int(Stop) << QList<QByteArray>{"Se0"}
        << QStringList{"text:Stopping", "text:Running", "stopError"};
    // Names come in the order the files were added, and the end of the list is told before Ready,
    // so a reader has its result by the time the page is idle.
    const QStringList listed{"text:Reading SD card", "sdName(A.TXT)", "sdName(B.TXT)", "sdName(C.TXT)",
                             "sdListEnd(1)", "text:Ready"};
    QTest::newRow("SD list") << int(AtReady) << 9600 << QByteArray("FAST") << QByteArray() << 0
                             << int(ReadSdList) << QList<QByteArray>{"SV?"} << listed;
    // The reader still gets its end, with failure and no names, and the controller returns to
    // Ready.
    QTest::newRow("SD list unanswered")
        << int(AtReady) << 9600 << QByteArray("FAST") << QByteArray("SV?") << -1
        << int(ReadSdList) << QList<QByteArray>{"SV?"}
        << QStringList{"text:Reading SD card", "sdListEnd(0)", "text:Ready"};
    QTest::newRow("SD file") << int(AtReady) << 9600 << QByteArray("FAST") << QByteArray() << 0
                             << int(ReadSdFile) << QList<QByteArray>{"SV:B.TXT"}
                             << QStringList{"text:Reading SD card", "sdData(1,14)", "text:Ready"};
    // An echo that was in flight when the list was asked for ends first; the
    // read goes on to the list's own end.
    QTest::newRow("echo ends during SD list")
        << int(AtReady) << 9600 << QByteArray("FAST") << QByteArray() << 0
        << int(EchoEndsDuringSdList) << QList<QByteArray>{"SV?"} << listed;
    // The run's end is told before the state text empties. Nothing is sent, as there is no link
    // left to send a stop on.
    QTest::newRow("link dropped while running")
        << int(WhileRunning) << 9600 << QByteArray("FAST") << QByteArray() << 0 << int(DropLink)
        << QList<QByteArray>{} << QStringList{"stopped", "text:"};
    // The reader hears of the end once, and the late time-out changes nothing.
    QTest::newRow("disconnection during SD list")
        << int(AtReady) << 9600 << QByteArray("FAST") << QByteArray("SV?") << -1
        << int(DisconnectDuringSdList) << QList<QByteArray>{"SV?"}
        << QStringList{"text:Reading SD card", "sdListEnd(0)", "text:"};
    // A cut file read ends as a failure with no lines, so its reader is not left waiting.
    QTest::newRow("disconnection during SD file")
        << int(AtReady) << 9600 << QByteArray("FAST") << QByteArray("SV:B.TXT") << -1
        << int(DisconnectDuringSdFile) << QList<QByteArray>{"SV:B.TXT"}
        << QStringList{"text:Reading SD card", "sdData(0,0)", "text:"};
    // The run is over for whoever records it, though the stop never ended.
    QTest::newRow("disconnection while stopping")
        << int(WhileRunning) << 9600 << QByteArray("FAST") << QByteArray("Se0") << -1
        << int(DisconnectWhileStopping) << QList<QByteArray>{"Se0"}
        << QStringList{"text:Stopping", "stopped", "text:"};
    // The cut start's late outcome neither brings back Ready nor doubles the next start.
    QTest::newRow("start after a start cut by disconnection")
        << int(AtReady) << 9600 << QByteArray("FAST") << QByteArray("St?") << 1
        << int(RestartAfterCutStart) << QList<QByteArray>{"St?", "St?", "Se1"}
        << QStringList{"text:Starting", "text:", "text:Ready"} + startedAt25;
    // The drop aborts the stop before the link is reported gone; the new
    // connection opens with a stop of its own.
    QTest::newRow("stop after a stop cut by a dropped link")
        << int(WhileRunning) << 9600 << QByteArray("FAST") << QByteArray("Se0") << 1
        << int(StopAfterCutStop) << QList<QByteArray>{"Se0", "Se0", "St?", "Se1", "Se0"}
        << QStringList{"text:Stopping", "text:Running", "stopError", "stopped", "text:",
                       "text:Stopping", "text:Ready"} + startedAt25
               + QStringList{"text:Stopping", "text:Ready", "stopped"};
    // Both lists are empty: during a run these requests are turned down without a command, a text
    // or an error.
    QTest::newRow("start and SD requests while running")
        << int(WhileRunning) << 9600 << QByteArray("FAST") << QByteArray() << 0
        << int(StartAndReadWhileRunning) << QList<QByteArray>{} << QStringList{};
    QTest::newRow("stop when ready") << int(AtReady) << 9600 << QByteArray("FAST") << QByteArray()
                                     << 0 << int(StopWhenReady) << QList<QByteArray>{}
                                     << QStringList{};
}

// Sets the gauge and the controller up, performs one action and compares the whole log and wire
// with the row.
void TestHLForcemeterController::operations()
{
    QFETCH(int, setup);
    QFETCH(int, baud);
    QFETCH(QByteArray, intervalReply);
    QFETCH(QByteArray, muted);
    QFETCH(int, muteTimes);
    QFETCH(int, action);
    QFETCH(QList<QByteArray>, wire);
    QFETCH(QStringList, log);

    Fixture f;
    // Set before connecting, since reach() may already start a run that reads the interval.
    f.gauge.setIntervalReply(intervalReply);
    f.controller.setBaudRate(baud);
    QVERIFY(f.reach(Situation(setup)));
    // Muting waits until the setup is reached: a gauge already mute on "Se0" would leave the
    // opening stop unanswered, and the fixture would not get to Ready as the row expects.
    if (!muted.isEmpty())
        f.gauge.mute(muted, muteTimes);

    auto& c = f.controller;
    switch (Operation(action)) {
    case Start:
        c.start();
        break;
    case Stop:
        c.stop();
        break;
    case ReadSdList:
        QVERIFY(c.requestSdFileList());
        break;
    case ReadSdFile:
        QVERIFY(c.requestSdFile("B.TXT"));
        break;
    case EchoEndsDuringSdList:
        QVERIFY(c.requestSdFileList());
        // Hands the controller the end of a command it is not reading for; the list must go on and
        // end by its own result.
        c.onCommandFinished(1, Communication::Fg::Echo, QVariant());
        break;
    case DropLink:
        // Dropped in the communication thread, so the controller learns of it by the device's
        // signals, as with a real loss.
        f.comm.run([&] { f.device->engineTarget()->dropLink(); });
        break;
    case DisconnectDuringSdList:
        QVERIFY(c.requestSdFileList());
        // Tells the controller alone: the device keeps its link and its pending request, whose
        // time-out then arrives late. The wait that follows gives it time to come, so that a wrong
        // reaction would show in the log.
        c.onDisconnected();
        Fixture::waitPastReplyTime();
        break;
    case DisconnectDuringSdFile:
        QVERIFY(c.requestSdFile("B.TXT"));
        c.onDisconnected();
        Fixture::waitPastReplyTime();
        break;
    case DisconnectWhileStopping:
        c.stop();
        c.onDisconnected();
        Fixture::waitPastReplyTime();
        break;
    case RestartAfterCutStart:
        c.start();
        c.onDisconnected();
        Fixture::waitPastReplyTime();
        // Puts the controller back to Ready without a new link, so no opening "Se0" appears on the
        // wire. The single mute was used up by the cut start, so the second "St?" is answered.
        c.forcemeterReady();
        c.start();
        break;
    case StopAfterCutStop:
        c.stop();
        f.comm.run([&] { f.device->engineTarget()->dropLink(); });
        // The old link's end must be logged before the next connection, otherwise its late reports
        // could mix with the new one's. The one mute is spent by then, so the opening stop gets
        // its answer.
        QVERIFY(f.waitFor("text:"));
        QVERIFY(f.connectLink());
        c.start();
        QVERIFY(f.waitFor("started"));
        c.stop();
        break;
    case StartAndReadWhileRunning:
        c.start();
        QVERIFY(!c.requestSdFileList());
        QVERIFY(!c.requestSdFile("A.TXT"));
        break;
    case StopWhenReady:
        c.stop();
        // An upload without firmware is turned down even when Ready, and the null receiver is
        // accepted in that call.
        QVERIFY(!c.upload(QByteArray(), nullptr));
        break;
    }
    // This passes at the first moment the lists are equal; the comparison after the wait below is
    // what catches an entry too many.
    QTRY_COMPARE_WITH_TIMEOUT(f.log, log, TestSupport::scaledMs(3000));
    // Nothing more arrives after the expected end.
    Fixture::waitPastReplyTime();
    QCOMPARE(f.log, log);
    QCOMPARE(f.wire(), wire);
    // Samples cross to the controller with the interval read at the start.
    if (f.controller.state() == HLForcemeterController::Running)
        QTRY_COMPARE(f.samples.value(0),
                     QStringLiteral("%1/12.5/N").arg(intervalReply == "FAST" ? 25 : 11));
}

// Follows one upload over the connected link from refusal while offline to the link's end, then
// repeats it on a new connection to see that the receiver is not told twice.
void TestHLForcemeterController::firmwareThroughTheConnectedGauge()
{
    const QByteArray bytes = firmwareFixture();
    const Common::Communication::S19FirmwareFileDataIterator file(bytes);
    // Stops here if the fixture gave no lines, before the later comparisons could pass on nothing.
    QVERIFY(file.count() > 1);
    Fixture f;
    // Shares the fixture's pty with the simulated gauge, because the firmware goes out through the
    // link the controller already has.
    GaugeBootloaderSimulator loader(f.pty, f.pty.slavePath());
    loader.setLineCount(file.count());
    QStringList targetStates;
    QObject::connect(f.device->engineTarget(),
                     &Common::Communication::AbstractTarget::connectionStateChanged, &f.context,
                     [&](int state, int reason) {
                         targetStates << QStringLiteral("(%1,%2)").arg(state).arg(reason);
                     });
    RecordingReceiver receiver;
    Common::FirmwareProgressToReceiver broker;
    broker.setReceiver(&receiver);

    // availability() is 1 without a connection, 0 when ready and 2 during an upload, and it is
    // back to 1 when the upload has ended the link.
    QCOMPARE(f.controller.availability(), 1);
    QVERIFY(!f.controller.sendString("SJ\r\n"));
    QVERIFY(f.connectLink());
    QCOMPARE(f.controller.availability(), 0);
    QVERIFY(f.controller.upload(bytes, &broker));
    QCOMPARE(f.controller.availability(), 2);
    QCOMPARE(f.log.last(), QStringLiteral("text:Uploading firmware"));

    QTRY_COMPARE_WITH_TIMEOUT(receiver.log.filter("finished").size(), 1, TestSupport::scaledMs(10000));
    // Being the last entry, it also shows that no progress or state was told after the end.
    QCOMPARE(receiver.log.last(), QStringLiteral("finished(1)"));
    QCOMPARE(receiver.log.filter("progress").last(), QStringLiteral("progress(100)"));
    // The boot loader answered, then the lines went out.
    QCOMPARE(receiver.log.mid(0, 3), (QStringList{"state(1)", "progress(1)", "state(2)"}));
    // The link ends after the receiver has heard the result, so this state has to be waited for.
    QTRY_COMPARE(f.controller.state(), HLForcemeterController::None);
    QCOMPARE(targetStates.last(), QStringLiteral("(2,2)"));
    QCOMPARE(f.controller.availability(), 1);
    QCOMPARE(f.log.last(), QStringLiteral("text:"));
    QCOMPARE(loader.firmwareLines().size(), file.count());
    // The raw lines are compared with no resends taken out: joined, they must be the file byte for
    // byte.
    QCOMPARE(loader.firmwareLines().join(), bytes);

    // Connected again, the same receiver hears the next upload's end once.
    loader.reset();
    // The loader starts over for the second upload, so its line count is given again.
    loader.setLineCount(file.count());
    QVERIFY(f.connectLink());
    QVERIFY(f.controller.upload(bytes, &broker));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.log.filter("finished").size(), 2, TestSupport::scaledMs(10000));
    QTRY_COMPARE(f.controller.state(), HLForcemeterController::None);
    // Time for a third "finished" to show up, as it would if the second upload connected the same
    // receiver once more.
    QTest::qWait(TestSupport::scaledMs(200));
    QCOMPARE(receiver.log.filter("finished"), (QStringList{"finished(1)", "finished(1)"}));
}

// An empty file must be refused before anything happens: no state change, no text, no call to the
// receiver, and a link that can still start a run.
void TestHLForcemeterController::emptyFirmwareLeavesTheLinkAlone()
{
    Fixture f;
    QVERIFY(f.reach(AtReady));
    RecordingReceiver receiver;
    Common::FirmwareProgressToReceiver broker;
    broker.setReceiver(&receiver);
    QVERIFY(!f.controller.upload(QByteArray(), &broker));
    QCOMPARE(f.controller.state(), HLForcemeterController::Ready);
    QCOMPARE(f.controller.availability(), 0);
    QVERIFY(f.log.isEmpty());
    // Still connected: the gauge still answers.
    f.controller.start();
    QVERIFY(f.waitFor("started"));
    QVERIFY(receiver.log.isEmpty());
}

// An offline upload opens a serial port of its own, so it is refused while a gauge is connected
// and for a connection that is not serial.
void TestHLForcemeterController::offlineUploadOnlyWithoutAGauge()
{
    using Common::Communication::ConnectionInfo;
    const QByteArray bytes = firmwareFixture();
    const Common::Communication::S19FirmwareFileDataIterator file(bytes);
    // A separate pty, so the loader here never meets the gauge of the fixture below.
    PtyPair bootPty;
    GaugeBootloaderSimulator loader(bootPty, bootPty.slavePath());
    loader.setLineCount(file.count());
    // The 9600 given here is not the speed the firmware is sent at: the loader sees its first line
    // at 115200, as checked at the end.
    const ConnectionInfo serial(Common::Communication::SerialConnectionInfo(bootPty.slavePath(), 9600));
    RecordingReceiver receiver;
    Common::FirmwareProgressToReceiver broker;
    broker.setReceiver(&receiver);

    {
        // A connected gauge takes its firmware through its own link only.
        Fixture f;
        QVERIFY(f.reach(AtReady));
        QVERIFY(!f.controller.uploadOffline(bytes, serial, true, &broker));
    }
    // No device is set: an offline upload needs none.
    HLForcemeterController controller;
    QVERIFY(!controller.uploadOffline(
        bytes, ConnectionInfo(Common::Communication::LanConnectionInfo()), true, &broker));
    QVERIFY(controller.uploadOffline(bytes, serial, true, &broker));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.log.filter("finished").size(), 1, TestSupport::scaledMs(10000));
    QCOMPARE(receiver.log.last(), QStringLiteral("finished(1)"));
    // The product's own line reply time: a late "f1" brings a resent line.
    QCOMPARE(TestSupport::withoutResends(loader.firmwareLines()).join(), bytes);
    QCOMPARE(loader.baudAtFirstLine(), 115200);
}

// Checks that state texts go through the translator when they are emitted, and that
// requestStateText() repeats the current one.
void TestHLForcemeterController::stateTextsInPolish()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/polish.qm")));
    // The translator applies to the whole application, and other tests expect English texts, so it
    // is removed before QCOMPARE, which returns from the function on failure.
    QCoreApplication::installTranslator(&translator);
    HLForcemeterController controller;
    QStringList texts;
    connect(&controller, &HLForcemeterController::stateText, this,
            [&texts](const QString& text) { texts << text; });
    controller.forcemeterReady();
    controller.start();  // no device: it stays starting
    controller.requestStateText();
    QCoreApplication::removeTranslator(&translator);
    // One text from becoming ready, one from the start, and the last from the explicit request,
    // which changes no state.
    QCOMPARE(texts, (QStringList{"Gotowy", "Uruchamianie", "Uruchamianie"}));
}

// The rows differ in whether samples flow at connection and in when the identity is asked for; the
// opening stop must go first in each.
void TestHLForcemeterController::openingStopsAStream_data()
{
    QTest::addColumn<bool>("streaming");
    // The connection layer may ask for the identity before the controller
    // hears of the connection.
    QTest::addColumn<bool>("identityFirst");
    QTest::newRow("an idle gauge") << false << false;
    QTest::newRow("a gauge found streaming") << true << false;
    QTest::newRow("a gauge found streaming, identity asked first") << true << true;
}

// A gauge left streaming (its cable pulled mid-stream) is silenced before its
// identity is read: the read gets the identity, not samples, the page is not
// ready while samples flow, the samples that came meanwhile (no run takes
// them) are counted and told, and the quiet link is kept alive again.
void TestHLForcemeterController::openingStopsAStream()
{
    QFETCH(bool, streaming);
    QFETCH(bool, identityFirst);
    // Short, so that the keep-alive at the end comes within the test; the wait there allows four
    // such silences.
    const int echoSilenceMs = TestSupport::scaledMs(300);
    Fixture f(echoSilenceMs);
    if (streaming)
        f.gauge.streamUnasked();
    auto& getter = f.controller.deviceInfoGetter();
    // As the connection layer does once the link is up.
    QObject::connect(f.device->engineTarget(),
                     &Common::Communication::AbstractTarget::connectionStateChanged, &f.context,
                     [&getter, identityFirst](int state) {
                         // State 1 is taken as the link being up. The identity is asked for here
                         // unless the row has already asked before connecting.
                         if (state == 1 && !identityFirst)
                             QVERIFY(getter.start());
                     });
    QSignalSpy read(&getter, &Common::Communication::AbstractConnectionDeviceInfoGetter::finished);
    QSignalSpy outside(&f.controller, &HLForcemeterController::samplesOutsideRun);
    // Stays -1 until the first "Ready"; the guard in the lambda keeps a later Ready from
    // overwriting the count.
    int samplesBeforeReady = -1;
    QObject::connect(&f.controller, &HLForcemeterController::stateText, &f.context,
                     [&](const QString& text) {
                         if (text == QLatin1String("Ready") && samplesBeforeReady < 0)
                             samplesBeforeReady = f.samples.size();
                     });
    // Asked before there is a link at all, so the request has to wait until the opening stop is
    // over.
    if (identityFirst)
        QVERIFY(getter.start());
    QVERIFY(f.connectLink());
    QTRY_COMPARE(read.count(), 1);

    QCOMPARE(read.first().first().toBool(), true);
    QCOMPARE(getter.deviceInfo().model, QStringLiteral("FG-500"));
    QCOMPARE(getter.deviceInfo().replyLine0, QStringLiteral("FORCE GAUGE"));
    // The stop goes before the identity query even when the identity was asked first. Only the
    // first two lines are compared, so later ones do not matter here.
    QCOMPARE(f.wire().mid(0, 2), (QList<QByteArray>{"Se0", "SW9"}));
    QCOMPARE(f.log, (QStringList{"text:Stopping", "text:Ready"}));
    QVERIFY(!f.gauge.isStreaming());
    if (streaming) {
        // Above zero proves that samples really flowed before Ready, so the count below is not a
        // match of nothing with nothing.
        QVERIFY(samplesBeforeReady > 0);
        QCOMPARE(outside.count(), 1);
        // The samples outside a run are told in a single signal whose number equals those that had
        // reached the controller by Ready.
        QCOMPARE(outside.first().first().toInt(), samplesBeforeReady);
    } else {
        QCOMPARE(outside.count(), 0);
    }
    // The keep-alive goes out once the link is quiet.
    f.controller.setConnectionCheck(true);
    QTRY_VERIFY_WITH_TIMEOUT(f.wire().contains("SJ"), 4 * echoSilenceMs);
    QCOMPARE(f.controller.state(), HLForcemeterController::Ready);
}

// The first column selects how the gauge treats the stop: it answers, ignores it and goes on
// streaming, or obeys it while the answer is lost.
void TestHLForcemeterController::unconfirmedStop_data()
{
    QTest::addColumn<QByteArray>("gauge");  // what the gauge does with "Se0"
    QTest::addColumn<QByteArray>("then");   // what the user presses next
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QList<QByteArray>>("wire");
    // What the page hears when neither an answer nor a sample comes: the error is told, but the
    // state is neither Ready nor Running.
    const QStringList unknown{"text:Stopping", "text:Stream state unknown", "stopError"};
    // The interval is 100 ms here because this test leaves the simulated gauge's own interval
    // reply as it is.
    QTest::newRow("Me0") << QByteArray("answers") << QByteArray("play")
                         << QStringList{"text:Stopping", "text:Ready", "stopped", "text:Starting",
                                        "interval(100)", "interval(100)", "text:Running",
                                        "started"}
                         << QList<QByteArray>{"Se0", "St?", "Se1"};
    // The mute stays on, so the second stop ends just like the first, with samples bringing back
    // Running.
    QTest::newRow("no answer, samples go on")
        << QByteArray("ignores") << QByteArray("stop")
        << QStringList{"text:Stopping", "text:Running", "stopError", "text:Stopping",
                       "text:Running", "stopError"}
        << QList<QByteArray>{"Se0", "Se0"};
    QTest::newRow("no answer and no sample, then Play")
        << QByteArray("loses its answer") << QByteArray("play")
        << unknown + QStringList{"text:Starting", "interval(100)", "interval(100)",
                                 "text:Running", "started"}
        << QList<QByteArray>{"Se0", "St?", "Se1"};
    // One answer is lost, so the second "Se0" is confirmed and settles the state as Ready.
    QTest::newRow("no answer and no sample, then Stop")
        << QByteArray("loses its answer") << QByteArray("stop")
        << unknown + QStringList{"text:Stopping", "text:Ready", "stopped"}
        << QList<QByteArray>{"Se0", "Se0"};
}

// A stop whose "Me0" never came leaves the stream's state to the samples:
// while none comes the page says it does not know, and both Play and Stop work.
void TestHLForcemeterController::unconfirmedStop()
{
    QFETCH(QByteArray, gauge);
    QFETCH(QByteArray, then);
    QFETCH(QStringList, log);
    QFETCH(QList<QByteArray>, wire);
    Fixture f;
    // The run must be going before the gauge is told to ignore or lose anything, or the opening
    // stop would be the one affected.
    QVERIFY(f.reach(WhileRunning));
    if (gauge == "ignores")
        f.gauge.mute("Se0");
    else if (gauge == "loses its answer")
        f.gauge.loseAnswer("Se0", 1);
    f.controller.stop();
    // The next press has to come after the first stop has ended, whichever state it ends in.
    QTRY_VERIFY_WITH_TIMEOUT(f.controller.state() != HLForcemeterController::Stopping,
                             TestSupport::scaledMs(3000));
    // Long enough for samples to tell, and for the page to stay as it is.
    Fixture::waitPastReplyTime();
    if (then == "play")
        f.controller.start();
    else
        f.controller.stop();
    QTRY_COMPARE_WITH_TIMEOUT(f.log, log, TestSupport::scaledMs(3000));
    QTRY_COMPARE_WITH_TIMEOUT(f.wire(), wire, TestSupport::scaledMs(3000));
    // The gauge itself must agree with the page: it streams after a new start, or when it ignored
    // the stops, and is silent otherwise.
    QCOMPARE(f.gauge.isStreaming(), log.last() == "started" || gauge == "ignores");
}

// No window system is needed; the core application's event loop is enough to deliver signals
// between the two threads.
QTEST_GUILESS_MAIN(TestHLForcemeterController)
#include "tst_hlforcemetercontroller.moc"
