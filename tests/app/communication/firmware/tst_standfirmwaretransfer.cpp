/*
 * Checks a stand firmware transfer from the file's bytes to the frames on a serial line. Block
 * cutting and frame layout are tested without a link; the other tests run the uploader over a
 * pseudo-terminal whose far end is a simulated boot loader that records what it receives. The
 * transfer runs in three settings: directly on an open link, through the offline uploader that
 * opens its own link, and inside a device engine in a communication thread. The simulator has to
 * be told to start its update, since the uploader sends nothing before the stand asks.
 */
#include "app/communication/firmware/StandFirmwareFileDataIterator.h"
#include "app/communication/firmware/StandFirmwareUploader.h"
#include "app/communication/firmware/StandFirmwareUploaderFactory.h"
#include "common/communication/firmware/FirmwareProgressToReceiver.h"
#include "common/communication/firmware/IFirmwareProgressReceiver.h"
#include "common/communication/firmware/OfflineFirmwareUploader.h"
#include "common/communication/device/DeviceEngineComposed.h"
#include "common/communication/links/CRS232.h"
#include "common/communication/log/Logger.h"
#include "tests/support/PtyPair.h"
#include "tests/support/Resends.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/CommThread.h"
#include "tests/support/device/StandUploads.h"
#include "tests/support/device/RecordingDeviceLayer.h"
#include "tests/support/device/SignalRecorder.h"
#include "tests/support/device/StandBootloaderSimulator.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Common::Communication;
using Ryn::StandFirmwareFileDataIterator;
using Ryn::Communication::StandFirmwareUploader;
using namespace TestSupport;

namespace {

// The ASCII negative acknowledge: as a reply to a frame it makes the uploader send that frame
// again.
constexpr char kNak = 0x15;

// Letters A to Z over and over, so no byte is zero and padding stands out. As 1024 is not a
// multiple of 26, neighbouring blocks differ: the second begins with 'K' (1024 % 26 = 10), the
// third with 'U', so a block sent in the wrong place would show.
QByteArray fileOf(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += char('A' + i % 26);
    return bytes;
}

// Builds a frame independently of the uploader: start byte, number, 255 minus the number, the data
// filled with zeros to 1024 bytes and two closing bytes, 1029 in all. The number must already be
// wrapped to 0..255, and the data must not exceed 1024 bytes.
QByteArray expectedFrame(int number, const QByteArray& data)
{
    QByteArray frame("\x02");
    frame += char(number);
    frame += char(255 - number);
    frame += data + QByteArray(1024 - data.size(), '\0');
    frame += "\x01\x02";
    return frame;
}

// A stand's boot loader on a pty and an open serial link to it at 9600 baud.
struct Bench
{
    Bench() : stand(pty, pty.slavePath()) {}

    bool openLink()
    {
        link = std::make_unique<CRS232>(pty.slavePath(), 9600, QString(), nullptr,
                                        SimulatedSerialDevice::kTestSettlingTimeMs);
        return SimulatedSerialDevice::openAndWait(*link);
    }

    // The order matters: the simulator is built on the pty, so the pty comes first, and the link
    // comes last so that it is destroyed before both.
    PtyPair pty;
    StandBootloaderSimulator stand;
    std::unique_ptr<CRS232> link;
};

// Runs a transfer of the bytes on the link and returns its result.
int transfer(StandFirmwareUploader& uploader, CInterface* link, const QByteArray& bytes)
{
    // The spy is attached before start() and its count is read right after it, with no wait in
    // between: this relies on start() returning when the upload has finished. Any count but one
    // gives -1, a result no test expects.
    QSignalSpy finished(&uploader, &IOFirmwareUploader::uploadFinished);
    uploader.setFileIterator(std::make_shared<StandFirmwareFileDataIterator>(bytes));
    uploader.setInterface(link);
    uploader.start();
    return finished.size() == 1 ? finished.first().first().toInt() : -1;
}

} // namespace

class TestStandFirmwareTransfer : public QObject
{
    Q_OBJECT

private slots:
    void fileIsCutIntoBlocks_data();
    void fileIsCutIntoBlocks();
    void blockNumbersWrap_data();
    void blockNumbersWrap();

    void fullTransfer();
    void refusedFrameIsSentAgain_data();
    void refusedFrameIsSentAgain();
    void standThatNeverStartsGetsNothing_data();
    void standThatNeverStartsGetsNothing();
    void offlineTransfer();
    void transferThroughDeviceEngine_data();
    void transferThroughDeviceEngine();
};

void TestStandFirmwareTransfer::fileIsCutIntoBlocks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("lastDataBytes");
    QTest::newRow("empty") << 0 << 0 << 0;
    QTest::newRow("one byte") << 1 << 1 << 1;
    QTest::newRow("exactly two blocks") << 2048 << 2 << 1024;
    QTest::newRow("one byte into a third") << 2049 << 3 << 1;
}

void TestStandFirmwareTransfer::fileIsCutIntoBlocks()
{
    QFETCH(int, size);
    QFETCH(int, blocks);
    QFETCH(int, lastDataBytes);
    const QByteArray bytes = fileOf(size);
    StandFirmwareFileDataIterator file(bytes);
    QCOMPARE(file.count(), blocks);
    QCOMPARE(file.isEmpty(), blocks == 0);
    // The loop below reads a block before it asks for the next, so it needs at least one.
    if (blocks == 0)
        return;
    QByteArray joined;
    do {
        QCOMPARE(file.currentLine().size(), 1024);
        joined += file.currentLine();
    } while (file.next());
    QCOMPARE(joined.left(size), bytes);
    // For 2049 bytes the three blocks join to 3072, so 1023 zeros must follow the file's own
    // bytes; for 2048 nothing may follow.
    QCOMPARE(joined.mid(size), QByteArray(1024 - lastDataBytes, '\0'));
}

void TestStandFirmwareTransfer::blockNumbersWrap_data()
{
    // The number is the low byte of the block count: block 256 carries 0 with complement 0xFF, the
    // same pair as the header frame, and block 257 carries 1 again.
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("complement");
    QTest::newRow("1") << 1 << 0x01 << 0xFE;
    QTest::newRow("255") << 255 << 0xFF << 0x00;
    QTest::newRow("256") << 256 << 0x00 << 0xFF;
    QTest::newRow("257") << 257 << 0x01 << 0xFE;
}

void TestStandFirmwareTransfer::blockNumbersWrap()
{
    QFETCH(int, block);
    QFETCH(int, number);
    QFETCH(int, complement);
    const QByteArray frame = StandFirmwareUploader::frame(block, "xyz");
    QCOMPARE(frame.size(), 1029);
    // Where char is signed, 0xFE would compare as -2, so both sides are taken as unsigned bytes.
    QCOMPARE(quint8(frame.at(1)), quint8(number));
    QCOMPARE(quint8(frame.at(2)), quint8(complement));
    QCOMPARE(frame, expectedFrame(number, "xyz"));
}

void TestStandFirmwareTransfer::fullTransfer()
{
    Bench bench;
    QVERIFY(bench.openLink());
    // One byte more than two blocks gives three data frames, and the progress comes in whole
    // percentages of them: 33, 66, 100.
    const QByteArray bytes = fileOf(2049);
    bench.stand.startUpdate(50);
    StandFirmwareUploader uploader(fastStandUploads());
    SignalRecorder recorder;
    recorder.record(&uploader, &IOFirmwareUploader::uploadState, QStringLiteral("state"));
    recorder.record(&uploader, &IOFirmwareUploader::uploadProgress, QStringLiteral("progress"));
    recorder.record(&uploader, &IOFirmwareUploader::uploadFinished, QStringLiteral("finished"));

    QCOMPARE(transfer(uploader, bench.link.get(), bytes), 1);

    const QList<QByteArray> expected{
        expectedFrame(0, "stand.hex"),
        expectedFrame(1, bytes.mid(0, 1024)),
        expectedFrame(2, bytes.mid(1024, 1024)),
        expectedFrame(3, bytes.mid(2048)),
        QByteArray("\x04"),
        expectedFrame(0, QByteArray()),
    };
    // A busy machine may outlast even the scaled wait: a resend is no fault here.
    QCOMPARE(withoutResends(bench.stand.frames()), expected);
    // The link was opened at 9600, so the uploader itself must have changed the speed before its
    // first frame.
    QCOMPARE(bench.stand.baudAtFirstFrame(), 115200);
    QCOMPARE(recorder.entries(), QStringList({"state(2)", "progress(33)", "progress(66)",
                                              "progress(100)", "finished(1)"}));
    // The header went out after a repeated "C", not on the first one.
    QVERIFY(bench.stand.startRequestsSent() >= 2);
}

void TestStandFirmwareTransfer::refusedFrameIsSentAgain_data()
{
    // The file is 2000 bytes, so an undisturbed transfer takes five frames, and one frame is sent
    // at most ten times. Two refusals add two frames (7). Nine add nine (14), and the tenth send
    // gets through. Ten on the closing block leave the four frames before it plus ten sends (14),
    // and the upload fails.
    QTest::addColumn<int>("frameIndex");
    QTest::addColumn<char>("reply");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("framesSent");
    // Frames: 0 header, 1 and 2 data, 3 end of file, 4 closing block.
    QTest::newRow("header refused ten times") << 0 << kNak << 10 << 0 << 10;
    QTest::newRow("data block refused twice") << 2 << kNak << 2 << 1 << 7;
    QTest::newRow("end of file unanswered nine times") << 3 << char(0) << 9 << 1 << 14;
    QTest::newRow("closing block never acknowledged") << 4 << kNak << 10 << 0 << 14;
}

void TestStandFirmwareTransfer::refusedFrameIsSentAgain()
{
    QFETCH(int, frameIndex);
    QFETCH(char, reply);
    QFETCH(int, times);
    QFETCH(int, result);
    QFETCH(int, framesSent);

    Bench bench;
    QVERIFY(bench.openLink());
    bench.stand.replyToFrame(frameIndex, reply, times);
    bench.stand.startUpdate();
    StandFirmwareUploader uploader(fastStandUploads());
    QCOMPARE(transfer(uploader, bench.link.get(), fileOf(2000)), result);
    // Leaves time for a frame sent after the end to arrive and spoil the count.
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(bench.stand.frames().size(), framesSent);
    // A refused frame goes out again unchanged.
    const QByteArray refused = bench.stand.frames().at(frameIndex);
    // Compares the later refused sends with the first one: when frame 2 is refused twice, that is
    // the entry at index 3.
    for (int i = 1; i < times && frameIndex + i < framesSent; ++i)
        QCOMPARE(bench.stand.frames().at(frameIndex + i), refused);
}

void TestStandFirmwareTransfer::standThatNeverStartsGetsNothing_data()
{
    QTest::addColumn<QByteArray>("standSends");
    QTest::addColumn<int>("fileSize");
    QTest::newRow("silent stand") << QByteArray() << 100;
    QTest::newRow("no C from the stand") << QByteArray("?") << 100;
    QTest::newRow("empty file") << QByteArray("C") << 0;
}

void TestStandFirmwareTransfer::standThatNeverStartsGetsNothing()
{
    QFETCH(QByteArray, standSends);
    QFETCH(int, fileSize);
    Bench bench;
    QVERIFY(bench.openLink());
    // The call to transfer() blocks this function, so the stand's bytes are set up beforehand and
    // written by a timer while the upload is waiting.
    if (!standSends.isEmpty())
        QTimer::singleShot(50, &bench.pty, [&] { bench.pty.write(standSends); });
    StandFirmwareUploader::Timings timings = fastStandUploads();
    timings.standSignMs = 400;
    timings.startRequestWaitMs = 100;
    StandFirmwareUploader uploader(timings);
    QSignalSpy states(&uploader, &IOFirmwareUploader::uploadState);
    QCOMPARE(transfer(uploader, bench.link.get(), fileOf(fileSize)), 0);
    QTest::qWait(TestSupport::scaledMs(50));
    // Raw bytes are checked here, not frames, so part of a frame would be noticed as well.
    QVERIFY(bench.stand.receivedBytes().isEmpty());
    QVERIFY(states.isEmpty());
}

void TestStandFirmwareTransfer::offlineTransfer()
{
    PtyPair pty;
    StandBootloaderSimulator stand(pty, pty.slavePath());
    // Started before the upload: the offline uploader opens the port itself from the connection
    // details below, and the test holds no link of its own.
    stand.startUpdate(400);
    Common::FirmwareProgressToReceiver relay;
    Ryn::Communication::StandFirmwareUploaderFactory factory(fastStandUploads());
    OfflineFirmwareUploader offline;
    QStringList outcomes;
    // Logs what the relay passes on. The list has to be set before the upload starts, since each
    // report writes through the pointer.
    struct Receiver : Common::IFirmwareProgressReceiver
    {
        QStringList* log;
        void setProgress(int p) override { *log << QStringLiteral("progress(%1)").arg(p); }
        void setFinished(int r) override { *log << QStringLiteral("finished(%1)").arg(r); }
        void setState(int c) override { *log << QStringLiteral("state(%1)").arg(c); }
    } receiver;
    receiver.log = &outcomes;
    relay.setReceiver(&receiver);

    const QByteArray bytes = fileOf(1024);
    QVERIFY(offline.startUpload(std::make_shared<StandFirmwareFileDataIterator>(bytes), factory,
                                ConnectionInfo(SerialConnectionInfo(pty.slavePath(), 9600)), false,
                                &relay));
    // Unlike start() in transfer(), startUpload() may return while the upload is still running, so
    // its end is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.filter("finished").size(), 1, TestSupport::scaledMs(10000));
    QCOMPARE(outcomes, QStringList({"state(2)", "progress(100)", "finished(1)"}));
    const QList<QByteArray> frames = withoutResends(stand.frames());
    QCOMPARE(frames.size(), 4);
    QCOMPARE(frames.at(1), expectedFrame(1, bytes));
    QVERIFY(!offline.isRunning());
}

void TestStandFirmwareTransfer::transferThroughDeviceEngine_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("framesSent");
    QTest::newRow("two blocks") << 1500 << 1 << 5;
    QTest::newRow("empty file refused") << 0 << 0 << 0;
}

void TestStandFirmwareTransfer::transferThroughDeviceEngine()
{
    QFETCH(int, fileSize);
    QFETCH(int, result);
    QFETCH(int, framesSent);

    PtyPair pty;
    StandBootloaderSimulator stand(pty, pty.slavePath());
    RecordingDeviceLayer layer;
    Logger log;
    CommThread comm;
    // An object made in comm.run() belongs to the communication thread. The check of
    // uploader->thread() near the end confirms that an upload does not change this.
    auto* uploader = comm.run([] { return new StandFirmwareUploader(fastStandUploads()); });
    auto* engine = comm.run([&] {
        return new DeviceEngineComposed({layer, layer, layer, *uploader, log});
    });
    SignalRecorder recorder;
    recorder.record(engine, &DeviceEngineComposed::connectedToDevice, QStringLiteral("connected"));
    recorder.record(engine, &DeviceEngineComposed::fwUploadState, QStringLiteral("state"));
    recorder.record(engine, &DeviceEngineComposed::fwUploadProgress, QStringLiteral("progress"));
    recorder.record(engine, &DeviceEngineComposed::fwUploadFinished, QStringLiteral("finished"));

    // The link is deleted once the upload is over, so the test watches it through a QPointer and
    // never deletes it itself.
    QPointer<CInterface> link = comm.run([&]() -> CInterface* {
        auto* serial = new CRS232(pty.slavePath(), 9600, QString(), nullptr,
                                  SimulatedSerialDevice::kTestSettlingTimeMs);
        engine->setInterface(serial);
        return serial;
    });
    QVERIFY(engine->requestOperation(EngineOperation::connect()));
    QTRY_COMPARE(recorder.entries(), QStringList({"connected()"}));

    stand.startUpdate(20);
    QVERIFY(engine->requestOperation(EngineOperation::firmwareUpload(
        std::make_shared<StandFirmwareFileDataIterator>(fileOf(fileSize)))));
    // A failure arrives as finished(0); the empty file must end that way without a single frame.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished(%1)").arg(result)), 1, TestSupport::scaledMs(10000));
    QCOMPARE(withoutResends(stand.frames()).size(), framesSent);
    if (result == 1)
        QCOMPARE(recorder.entries(), QStringList({"connected()", "state(2)", "progress(50)",
                                                  "progress(100)", "finished(1)"}));
    // Whatever the outcome, the link is used up and the engine has none.
    QTRY_VERIFY(link.isNull());
    QVERIFY(!comm.run([&] { return engine->commandEngine(); }));
    QCOMPARE(uploader->thread(), comm.thread());

    // The engine was built with a reference to the uploader, so it is destroyed first.
    comm.destroy(engine);
    comm.destroy(uploader);
}

QTEST_GUILESS_MAIN(TestStandFirmwareTransfer)
#include "tst_standfirmwaretransfer.moc"
