/*
 * Checks the force gauge's device object end to end: a CRS232 link on a pseudo terminal, a
 * simulated gauge at its far end and the device object in a communication thread. GaugeBench puts
 * these together; a test prepares the simulated gauge, calls connectLink(), issues requests and
 * waits until the recorded signals read as expected. Command results come back as text through
 * results(), the other signals through entries(). Since the device works in another thread, a test
 * has to wait for an entry before it compares counts or wire traffic. The last test does without
 * the bench and checks which thread the device's parts belong to.
 */
#include "app/communication/forcegauge/NForceGauge.h"
#include "common/communication/firmware/S19FirmwareFileDataIterator.h"
#include "common/communication/links/CRS232.h"
#include "common/communication/log/Logger.h"
#include "common/communication/records/DeviceInfo.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/CommThread.h"
#include "tests/support/device/DeviceEngineBench.h"
#include "tests/support/device/GaugeBootloaderSimulator.h"
#include "tests/support/device/SignalRecorder.h"

#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTest>

using namespace Ryn::Communication;
using namespace TestSupport;
using Common::Communication::AbstractTarget;
using Common::Communication::CRS232;
using Common::Communication::DeviceInfo;

namespace {

// Short, so that the keep-alive's SJ lines turn up well within the three seconds that
// rawBytesAndEchoKeepAlive() waits for them.
constexpr int kEchoSilenceMs = 150;

// A response as text: "-" when invalid, list items each followed by ";",
// a device information as "model/firmware".
QString render(const QVariant& resp)
{
    if (!resp.isValid())
        return QStringLiteral("-");
    if (resp.userType() == qMetaTypeId<DeviceInfo>()) {
        const DeviceInfo info = resp.value<DeviceInfo>();
        return info.model + QLatin1Char('/') + info.firmware;
    }
    if (resp.userType() == qMetaTypeId<QList<QByteArray>>()) {
        QString text;
        for (const QByteArray& item : resp.value<QList<QByteArray>>())
            text += QString::fromLatin1(item) + QLatin1Char(';');
        return text;
    }
    return resp.toString();
}

// Expected lists go through the same render() as the received ones, so both sides of a comparison
// have the same form.
QString renderLines(const QList<QByteArray>& lines)
{
    return render(QVariant::fromValue(lines));
}

// The gauge's device object in a communication thread, its link on a pty
// served by the simulated gauge; what the device object emits is recorded
// in the test thread ("finished(1,5,25)", "measurement(25,12.5,N)", ...).
struct GaugeBench
{
    GaugeBench() : gauge(pty)
    {
        NForceGauge::Timings timings;
        timings.echoSilenceMs = kEchoSilenceMs;
        timings.firmware = DeviceEngineBench::fastUploads();
        // Built inside the communication thread, so the device and the children it creates belong
        // to that thread from the start.
        device = comm.run([&] { return new NForceGauge(log, timings); });
        recorder.record(device, &NForceGauge::measurement, "measurement");
        recorder.record(device, &NForceGauge::unitChanged, "unit");
        recorder.record(device, &NForceGauge::intervalRead, "interval");
        recorder.record(device, &NForceGauge::fwUploadFinished, "fwFinished");
        // The connection state comes from the engine's target, not from the device. connectLink()
        // relies on these entries, where "state(1,0)" stands for a link that is up.
        recorder.record(device->engineTarget(), &AbstractTarget::connectionStateChanged, "state");
        // The response is a QVariant that needs render(), so command results go to their own list
        // and do not show up in entries(). With the recorder as context object the lambda runs in
        // the recorder's thread, not in the one that emits.
        QObject::connect(device, &NForceGauge::commandFinished, &recorder,
                         [this](int result, int command, const QVariant& resp) {
                             QMutexLocker lock(&mutex);
                             finished << QStringLiteral("finished(%1,%2,%3)")
                                             .arg(result)
                                             .arg(command)
                                             .arg(render(resp));
                         });
    }

    // The body runs before the members are destroyed, so the device goes while its log, its thread
    // and the recorder still exist.
    ~GaugeBench() { comm.destroy(device); }

    bool connectLink()
    {
        auto* link = comm.run([&] {
            return new CRS232(pty.slavePath(), 9600, QString(), nullptr,
                              SimulatedSerialDevice::kTestSettlingTimeMs);
        });
        comm.run([&] { device->engineTarget()->attachInterface(link); });
        // An earlier connection leaves its own "state(1,0)" in the record. Waiting for one more
        // than the present count lets the same bench connect again after a dropped link.
        const int before = recorder.count("state(1,0)");
        return QTest::qWaitFor([&] { return recorder.count("state(1,0)") > before; }, TestSupport::scaledMs(3000));
    }

    // A true return means just that the request was accepted; the outcome arrives later in
    // results(), even for a command that cannot be sent. The defaults give one transmission and a
    // second to answer, without a resend.
    bool request(Fg::CommandId id, const QVariant& argument = QVariant(),
                 std::optional<int> timeout = 1000, std::optional<int> retries = 0)
    {
        return device->commandTarget()->requestCommand(NForceGauge::Request(id, argument),
                                                       timeout, retries);
    }

    QStringList results() const
    {
        QMutexLocker lock(&mutex);
        return finished;
    }

    // The prefix is part of a regular expression, so "interval|unit" picks both kinds of entry and
    // keeps them in their order of arrival.
    QStringList entries(const QString& prefix) const
    {
        return recorder.entries().filter(QRegularExpression(QLatin1Char('^') + prefix));
    }

    // The order of these members matters: gauge is constructed from pty, so pty has to be declared
    // first, and the reverse order of destruction lets the gauge go before its terminal.
    PtyPair pty;
    SimulatedForceGauge gauge;
    Common::Communication::Logger log;
    CommThread comm;
    NForceGauge* device = nullptr;
    SignalRecorder recorder;
    // Mutable because results() is const and still has to lock.
    mutable QMutex mutex;
    QStringList finished;
};

// Serves both as the content of M0002.TXT and as the expected response. reportFile() puts eleven
// lines before the samples, so these three samples make a file of 14 lines.
const QList<QByteArray> kFile = SimulatedForceGauge::reportFile({"1.5", "-2.25", "3"});

} // namespace

class TestForceGauge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandsOverTheWire_data();
    void commandsOverTheWire();
    void commandsThatCannotBeSentFail();
    void samplesCarryTheLastIntervalAndUnit();
    void samplesBeforeTheStartReplyAreKept();
    void slowTransfersArriveWhole();
    void repeatedListRequestKeepsOnlyTheRepeat();
    void rawBytesAndEchoKeepAlive();
    void firmwareUploadReportsThroughTheDevice();
    void everyPartMovesWithTheDevice();
};

void TestForceGauge::initTestCase()
{
    qRegisterMetaType<QList<QByteArray>>();
}

// A muted request is one the gauge leaves unanswered, and an empty intervalReply keeps the
// simulator's own reply. wireCount includes resends. In the result the first number is the outcome
// (1 success, 2 failure or not sent, 3 no acceptable reply in time), the second the command id,
// the third the rendered response.
void TestForceGauge::commandsOverTheWire_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("retries");
    QTest::addColumn<QByteArray>("muted");
    QTest::addColumn<QByteArray>("intervalReply");
    QTest::addColumn<QByteArray>("wireLine");
    QTest::addColumn<int>("wireCount");
    QTest::addColumn<QString>("result");

    const QByteArray none;
    // The identification block has no end marker: it ends with the reply time.
    QTest::newRow("device info") << int(Fg::ReadDeviceInfo) << QVariant() << 300 << 0 << none
                                 << none << QByteArray("SW9") << 1 << "finished(1,0,FG-500/2.13)";
    // Silence gives outcome 2 here and not 3 as for the other commands: running out of time is the
    // normal end of this request, and what fails it is that nothing was collected.
    QTest::newRow("silent device info") << int(Fg::ReadDeviceInfo) << QVariant() << 200 << 0
                                        << QByteArray("SW9") << none << QByteArray("SW9") << 1
                                        << "finished(2,0,-)";
    QTest::newRow("echo") << int(Fg::Echo) << QVariant() << 1000 << 0 << none << none
                          << QByteArray("SJ") << 1 << "finished(1,1,-)";
    QTest::newRow("echo, any reply") << int(Fg::EchoAnyReply) << QVariant() << 1000 << 0 << none
                                     << none << QByteArray("SJ") << 1 << "finished(1,2,-)";
    QTest::newRow("start sending") << int(Fg::StartSending) << QVariant() << 1000 << 0 << none
                                   << none << QByteArray("Se1") << 1 << "finished(1,3,-)";
    QTest::newRow("stop sending") << int(Fg::StopSending) << QVariant() << 1000 << 0 << none
                                  << none << QByteArray("Se0") << 1 << "finished(1,4,-)";
    // One retry means two transmissions: Se0 goes out, 150 ms pass, it goes out again, and after
    // the second silence the command ends with 3.
    QTest::newRow("stop unanswered, resent") << int(Fg::StopSending) << QVariant() << 150 << 1
                                             << QByteArray("Se0") << none << QByteArray("Se0")
                                             << 2 << "finished(3,4,-)";
    QTest::newRow("interval FAST") << int(Fg::QueryInterval) << QVariant() << 1000 << 0 << none
                                   << QByteArray("FAST") << QByteArray("St?") << 1
                                   << "finished(1,5,25)";
    QTest::newRow("interval in seconds") << int(Fg::QueryInterval) << QVariant() << 1000 << 0
                                         << none << QByteArray("0.5 s") << QByteArray("St?") << 1
                                         << "finished(1,5,500)";
    // The reply does arrive, but the query refuses a decimal comma and stays open, so the command
    // ends by its timeout and not by a parse error.
    QTest::newRow("interval in an unknown form") << int(Fg::QueryInterval) << QVariant() << 150
                                                 << 0 << none << QByteArray("1,5 s")
                                                 << QByteArray("St?") << 1 << "finished(3,5,-)";
    QTest::newRow("file list") << int(Fg::SdFileList) << QVariant() << 1000 << 0 << none << none
                               << QByteArray("SV?") << 1 << "finished(1,7,M0001.TXT;M0002.TXT;)";
    QTest::newRow("file") << int(Fg::SdReadFile) << QVariant(QByteArray("M0002.TXT")) << 1000
                          << 0 << none << none << QByteArray("SV:M0002.TXT") << 1
                          << "finished(1,6," + renderLines(kFile) + ")";
    // The gauge has no such file and the read gets nothing to finish on, so it ends with outcome 3
    // once the 150 ms are over.
    QTest::newRow("missing file") << int(Fg::SdReadFile) << QVariant(QByteArray("NONE.TXT"))
                                  << 150 << 0 << none << none << QByteArray("SV:NONE.TXT") << 1
                                  << "finished(3,6,-)";
}

void TestForceGauge::commandsOverTheWire()
{
    QFETCH(int, id);
    QFETCH(QVariant, argument);
    QFETCH(int, timeout);
    QFETCH(int, retries);
    QFETCH(QByteArray, muted);
    QFETCH(QByteArray, intervalReply);
    QFETCH(QByteArray, wireLine);
    QFETCH(int, wireCount);
    QFETCH(QString, result);

    GaugeBench bench;
    // Without samples the "start sending" row produces no stream, so the check at the end that no
    // measurement was emitted holds for that row too.
    bench.gauge.setSamples({});
    // A line outside the list's markers; the expected "M0001.TXT;M0002.TXT;" shows that it is not
    // taken for a file name.
    bench.gauge.setListPrefix({"MQ 2 FILES"});
    bench.gauge.addFile("M0001.TXT", SimulatedForceGauge::reportFile({"9"}));
    bench.gauge.addFile("M0002.TXT", kFile);
    if (!intervalReply.isEmpty())
        bench.gauge.setIntervalReply(intervalReply);
    if (!muted.isEmpty())
        bench.gauge.mute(muted);
    QVERIFY(bench.connectLink());

    // With the suite's allowance: a reply later than its time fails the
    // command, or cuts the identity block short.
    QVERIFY(bench.request(Fg::CommandId(id), argument, TestSupport::scaledMs(timeout), retries));
    QTRY_COMPARE_WITH_TIMEOUT(bench.results(), QStringList{result}, TestSupport::scaledMs(3000));
    QCOMPARE(bench.gauge.count(wireLine), wireCount);
    // Equal to the count of the expected line, so nothing else went out, such as an echo of the
    // keep-alive.
    QCOMPARE(bench.gauge.receivedLines().size(), wireCount);
    // The reply lines were all claimed by the command.
    QCOMPARE(bench.entries("measurement"), QStringList());
}

void TestForceGauge::commandsThatCannotBeSentFail()
{
    GaugeBench bench;
    // No link is attached yet: the request is accepted all the same and then reported with outcome
    // 2.
    QVERIFY(bench.request(Fg::StartSending));
    QTRY_COMPARE(bench.results(), QStringList{"finished(2,3,-)"});

    // An id outside the gauge's set makes no command at all.
    QVERIFY(bench.connectLink());
    QVERIFY(bench.request(Fg::CommandId(8)));
    QTRY_COMPARE(bench.results(), (QStringList{"finished(2,3,-)", "finished(2,8,-)"}));
    // The echo shows that the engine still takes commands after both failures, and the bytes
    // received show that neither of the two reached the wire.
    QVERIFY(bench.request(Fg::Echo));
    QTRY_COMPARE(bench.results().size(), 3);
    QCOMPARE(bench.gauge.receivedBytes(), QByteArray("SJ\r\n"));
}

void TestForceGauge::samplesCarryTheLastIntervalAndUnit()
{
    GaugeBench bench;
    bench.gauge.setIntervalReply("FAST");
    bench.gauge.setUnit("N");
    bench.gauge.setSamples({"12.5", "- 3.5"}, 30);
    QVERIFY(bench.connectLink());

    // Neither an interval nor a unit has been heard of yet, so the sample carries 0 and an empty
    // unit.
    bench.gauge.sendLine("  7.25 ");
    QTRY_COMPARE(bench.entries("measurement"), QStringList{"measurement(0,7.25,)"});

    // The engine takes one command at a time.
    QVERIFY(bench.request(Fg::QueryInterval));
    QTRY_COMPARE(bench.results().size(), 1);
    QVERIFY(bench.request(Fg::StartSending));
    // One sample came before the start, so four entries mean at least three streamed ones: 12.5,
    // -3.5 and 12.5 again, which covers the wrap to the first sample.
    QTRY_VERIFY(bench.entries("measurement").size() >= 4);
    QVERIFY(bench.request(Fg::StopSending));
    QTRY_COMPARE(bench.results().size(), 3);
    // The counts below are fixed numbers, so the stream has to be over before they are taken.
    QTRY_VERIFY(!bench.gauge.isStreaming());

    QCOMPARE(bench.results(),
             (QStringList{"finished(1,5,25)", "finished(1,3,-)", "finished(1,4,-)"}));
    QCOMPARE(bench.entries("interval|unit"), (QStringList{"interval(25)", "unit(N)"}));
    // Leaves out the 7.25 from before the start. In the rest, even indexes hold 12.5 and odd ones
    // "- 3.5", read as -3.5.
    const QStringList samples = bench.entries("measurement").mid(1);
    for (int i = 0; i < samples.size(); ++i)
        QCOMPARE(samples.at(i), i % 2 ? "measurement(25,-3.5,N)" : "measurement(25,12.5,N)");

    // A new unit applies to the samples that follow it; stray replies are ignored.
    bench.gauge.send(SimulatedForceGauge::Reply::lines({"Me1", "MunitlbF", "1e1", "12,5"}));
    QTRY_COMPARE(bench.entries("measurement").last(), "measurement(25,10,lbF)");
    QCOMPARE(bench.entries("unit").last(), "unit(lbF)");
    // Of the four lines just one is a sample, "1e1" read as 10. With the early 7.25 that makes two
    // more than the streamed samples.
    QCOMPARE(bench.entries("measurement").size(), samples.size() + 2);

    // Both survive a new connection.
    bench.comm.run([&] { bench.device->engineTarget()->dropLink(); });
    QTRY_COMPARE(bench.entries("state").last(), "state(2,2)");
    QVERIFY(bench.connectLink());
    bench.gauge.sendLine("2");
    QTRY_COMPARE(bench.entries("measurement").last(), "measurement(25,2,lbF)");
}

void TestForceGauge::samplesBeforeTheStartReplyAreKept()
{
    GaugeBench bench;
    // The first Se1 stays unanswered, so the test itself can choose what arrives between the
    // request and its reply.
    bench.gauge.mute("Se1", 1);
    QVERIFY(bench.connectLink());

    QVERIFY(bench.request(Fg::StartSending));
    QTRY_COMPARE(bench.gauge.count("Se1"), 1);
    // 4.5 passes through as a measurement while the command is still waiting. Me0 is the reply to
    // the other command and neither ends this one nor counts as a sample; Me1 ends it.
    bench.gauge.send(SimulatedForceGauge::Reply::lines({"4.5", "Me0", "Me1", "5.5"}));
    QTRY_COMPARE(bench.entries("measurement"),
                 (QStringList{"measurement(0,4.5,)", "measurement(0,5.5,)"}));
    QCOMPARE(bench.results(), QStringList{"finished(1,3,-)"});
}

void TestForceGauge::slowTransfersArriveWhole()
{
    // Each line 40 ms after the one before: the transfers take several reply times.
    GaugeBench bench;
    const QList<QByteArray> file =
        SimulatedForceGauge::reportFile({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    QList<QByteArray> names;
    for (int i = 1; i <= 12; ++i)
        names << "M00" + QByteArray::number(i + 10) + ".TXT";
    for (const QByteArray& name : names)
        bench.gauge.addFile(name, file);
    bench.gauge.setLineGapMs(40);
    QVERIFY(bench.connectLink());

    QVERIFY(bench.request(Fg::SdFileList, QVariant(), TestSupport::scaledMs(200), 2));
    QTRY_COMPARE_WITH_TIMEOUT(bench.results().size(), 1, TestSupport::scaledMs(5000));
    QVERIFY(bench.request(Fg::SdReadFile, names.last(), TestSupport::scaledMs(200), 2));
    QTRY_COMPARE_WITH_TIMEOUT(bench.results().size(), 2, TestSupport::scaledMs(5000));
    QCOMPARE(bench.results(), (QStringList{"finished(1,7," + renderLines(names) + ")",
                                           "finished(1,6," + renderLines(file) + ")"}));
    // Retries were allowed, so a single request on the wire shows that the slow transfer was not
    // mistaken for silence.
    QCOMPARE(bench.gauge.count("SV?"), 1);
    QCOMPARE(bench.gauge.count("SV:" + names.last()), 1);
}

void TestForceGauge::repeatedListRequestKeepsOnlyTheRepeat()
{
    GaugeBench bench;
    bench.gauge.addFile("NEW.TXT", kFile);
    bench.gauge.mute("SV?", 1);
    QVERIFY(bench.connectLink());

    QVERIFY(bench.request(Fg::SdFileList, QVariant(), TestSupport::scaledMs(250), 1));
    // The broken transfer must come after the request is out and before the resend, hence the wait
    // for the first SV?.
    QTRY_COMPARE(bench.gauge.count("SV?"), 1);
    // A transfer broken off: the command resends and must not keep this part.
    bench.gauge.send(SimulatedForceGauge::Reply::lines({"MV_LIST_START", "OLD.TXT"}));
    QTRY_COMPARE_WITH_TIMEOUT(bench.results().size(), 1, TestSupport::scaledMs(3000));
    QCOMPARE(bench.results(), QStringList{"finished(1,7,NEW.TXT;)"});
    QCOMPARE(bench.gauge.count("SV?"), 2);
}

void TestForceGauge::rawBytesAndEchoKeepAlive()
{
    GaugeBench bench;
    QVERIFY(bench.connectLink());

    // The explicit length keeps the final NUL. The bytes must arrive unchanged, with no line end
    // added and none converted.
    const QByteArray raw("St?\rSJ\n\xff\x00", 9);
    QVERIFY(bench.comm.run([&] { return bench.device->sendString(raw); }));
    QTRY_COMPARE(bench.gauge.receivedBytes(), raw);

    // The call returns the setting that was in force before: false here, true when the check is
    // switched off again below.
    QVERIFY(!bench.device->setEchoCheckEnabled(true));
    QTRY_VERIFY_WITH_TIMEOUT(bench.gauge.count("SJ") >= 2, TestSupport::scaledMs(3000));
    QVERIFY(bench.device->setEchoCheckEnabled(false));
    // The keep-alive's own echo is not a requested command.
    QCOMPARE(bench.results(), QStringList());
    QCOMPARE(bench.entries("state"), QStringList{"state(1,0)"});
}

void TestForceGauge::firmwareUploadReportsThroughTheDevice()
{
    QFile fixture(QStringLiteral(MORVANE_TESTS_DIR "/common/communication/firmware/data/three_lines.S19"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    GaugeBench bench;
    // Works on the same terminal as the bench's gauge, so the upload runs over the link that
    // connectLink() opens.
    GaugeBootloaderSimulator loader(bench.pty, bench.pty.slavePath());
    auto file = std::make_shared<Common::Communication::S19FirmwareFileDataIterator>(
        fixture.readAll());
    // The simulator is given the number of lines before the upload starts, taken from the same
    // iterator that the device will send from.
    loader.setLineCount(file->count());
    QVector<int> progress;
    QObject::connect(bench.device, &NForceGauge::fwUploadProgress, &bench.recorder,
                     [&](int percent) { progress << percent; });
    QVERIFY(bench.connectLink());

    // True means that the upload has started; its end is reported by fwUploadFinished.
    QVERIFY(bench.comm.run([&] { return bench.device->uploadFirmware(file); }));
    // The target hears of the end before the device passes it on.
    QTRY_COMPARE_WITH_TIMEOUT(bench.entries("fwFinished|state"),
                              (QStringList{"state(1,0)", "state(2,2)", "fwFinished(1)"}), TestSupport::scaledMs(5000));
    QCOMPARE(loader.firmwareLines().size(), file->count());
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last(), 100);
}

void TestForceGauge::everyPartMovesWithTheDevice()
{
    // Built on one thread and moved, as the device context does.
    Common::Communication::Logger log;
    CommThread comm;
    auto* device = new NForceGauge(log);
    device->moveToThread(comm.thread());
    QVERIFY(device->findChild<ForceGaugeLineHandler*>());
    QCOMPARE(device->findChild<Common::Communication::DevEngineTarget*>(),
             device->engineTarget());
    // moveToThread() takes along the children of an object and nothing else. A part created
    // without a parent would stay in the test thread and is missed by findChildren(), so the two
    // lookups above make sure that the main parts are children.
    for (QObject* child : device->findChildren<QObject*>())
        QCOMPARE(child->thread(), comm.thread());
    comm.destroy(device);
}

// The signals from the communication thread need an application object and its event loop in the
// test thread; the macro's main() creates the application.
QTEST_MAIN(TestForceGauge)

#include "tst_forcegauge.moc"
