/*
 * Runs firmware uploads that open a serial port of their own, with a pseudo-terminal and a
 * simulated bootloader as the device, and checks what the user's side is told. The work is done in
 * a worker thread; its state, progress and finish calls pass through a relay to a receiver that
 * writes them down as text, so one list comparison covers both content and order. A start only
 * begins the work, so the tests wait for the finish with the event loop running. Other tests put a
 * recorder in the controller's place to see which upload path is taken, or give unusable files to
 * the reading step.
 */
#include "common/communication/engine/CommandEngine.h"
#include "common/communication/firmware/IFirmwareProgressReceiver.h"
#include "common/communication/firmware/IFirmwareUploader.h"
#include "common/communication/firmware/OfflineFirmwareUploader.h"
#include "common/communication/firmware/OfflineFirmwareWorker.h"
#include "common/communication/firmware/S19FirmwareFileDataIterator.h"
#include "common/communication/firmware/StandardFirmwareImplementation.h"
#include "common/communication/firmware/StandardFirmwareUploader.h"
#include "common/communication/firmware/StandardFirmwareUploaderFactory.h"
#include "common/communication/links/CInterface.h"
#include "common/communication/records/LanClientInfo.h"
#include "common/communication/records/LanConnectionInfo.h"
#include "tests/support/FifoWriterLater.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/UnusableFile.h"
#include "tests/support/device/DeviceEngineBench.h"
#include "tests/support/device/GaugeBootloaderSimulator.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>

using namespace Common;
using namespace Common::Communication;
using namespace TestSupport;

namespace {

// An unreadable fixture comes back as an empty array rather than as an error. start() refuses an
// empty file, so an upload test would then fail at that check.
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(MORVANE_TESTS_DIR "/common/communication/firmware/data/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ConnectionInfo serialRecord(const QString& port)
{
    return ConnectionInfo(SerialConnectionInfo(port, 9600));
}

// The dialog's side: what reaches it, in order.
class RecordingReceiver : public IFirmwareProgressReceiver
{
public:
    void setProgress(int percent) override { calls << QStringLiteral("progress(%1)").arg(percent); }
    void setFinished(int result) override { calls << QStringLiteral("finished(%1)").arg(result); }
    void setState(int code) override { calls << QStringLiteral("state(%1)").arg(code); }

    int finishedCount() const { return calls.filter(QStringLiteral("finished")).size(); }

    QStringList calls;
};

// A controller's upload interface that only records how it was asked.
class RecordingUploader : public IFirmwareUploader
{
public:
    // Returns true without calling the broker, so no progress comes by itself. The test calls the
    // kept broker to play the controller's part.
    bool upload(const QByteArray& bytes, FirmwareProgressBroker* b) override
    {
        calls << QStringLiteral("upload");
        fileBytes = bytes;
        broker = b;
        return true;
    }
    bool uploadOffline(const QByteArray& bytes, const ConnectionInfo& c, bool useBootloader,
                       FirmwareProgressBroker* b) override
    {
        // The entry holds the port name and the flag as 1 or 0: /dev/ttyUSB3 with the bootloader
        // gives offline:ttyUSB3:1.
        calls << QStringLiteral("offline:%1:%2").arg(c.serial().portName()).arg(useBootloader);
        fileBytes = bytes;
        broker = b;
        return true;
    }

    QStringList calls;
    QByteArray fileBytes;
    FirmwareProgressBroker* broker = nullptr;
};

// An offline upload: the uploader, the relay the dialog would hold and the
// receiver behind it.
struct OfflineBench
{
    OfflineBench() { relay.setReceiver(&receiver); }

    // True means only that the upload was accepted. A port that cannot be opened still gives true
    // here and shows up later as finished(0), while an empty file gives false at once.
    bool start(const QByteArray& fileBytes, const ConnectionInfo& connection)
    {
        return offline.startUpload(std::make_shared<S19FirmwareFileDataIterator>(fileBytes),
                                   factory, connection, true, &relay);
    }

    // Runs the event loop until a finish is recorded, for at most 10 s before scaling. An old
    // finish satisfies it immediately, so the recorded calls have to be cleared before a second
    // upload.
    bool finished() { return QTest::qWaitFor([&] { return receiver.finishedCount() > 0; }, TestSupport::scaledMs(10000)); }

    RecordingReceiver receiver;
    FirmwareProgressToReceiver relay;
    // Reply times with the suite's allowance: a late "f1" would bring a resent line.
    StandardFirmwareUploaderFactory factory{TestSupport::DeviceEngineBench::fastUploads()};
    // Declared last and therefore destroyed first, while the factory, relay and receiver it was
    // given still exist.
    OfflineFirmwareUploader offline;
};

} // namespace

class TestOfflineUpload : public QObject
{
    Q_OBJECT

private slots:
    void uploadsThroughPortOfItsOwn();
    void noiseBeforePortSettledIsNotReadAsReply();
    void oneUploadAtATime();
    void startFailureStillReachesReceiver_data();
    void startFailureStillReachesReceiver();
    void implementationChoosesThePath();
    void uploadFileRefusesWhatIsNotARegularFile_data();
    void uploadFileRefusesWhatIsNotARegularFile();
};

void TestOfflineUpload::uploadsThroughPortOfItsOwn()
{
    PtyPair pty;
    GaugeBootloaderSimulator loader(pty, pty.slavePath());
    const QByteArray bytes = fixture("five_lines.S19");
    // The count matches the fixture. With five lines each one is worth 100 / 5 = 20 percent, which
    // gives the steps compared below.
    loader.setLineCount(5);
    OfflineBench bench;

    // Seen from this thread while the upload runs.
    QList<QThread*> threads;
    QPointer<QObject> worker;
    QPointer<QObject> uploaderObject;
    // The worker's objects can be inspected only while the upload runs, so the first firmware line
    // serves as the moment to do it. Later lines are passed over, or the list would hold more than
    // six threads.
    QObject::connect(&loader, &GaugeBootloaderSimulator::firmwareLineReceived, [&](int index) {
        if (index != 0)
            return;
        auto* uploader = qobject_cast<StandardFirmwareUploader*>(bench.offline.uploader());
        worker = bench.offline.worker();
        uploaderObject = uploader;
        threads << bench.offline.workerThread() << bench.offline.worker()->thread()
                << bench.offline.worker()->interface()->thread() << uploader->thread()
                << uploader->engine()->thread() << uploader->finishTimer()->thread();
    });

    QVERIFY(bench.start(bytes, serialRecord(pty.slavePath())));
    QVERIFY(bench.finished());

    QCOMPARE(bench.receiver.calls,
             QStringList({"state(1)", "progress(1)", "state(2)", "progress(20)", "progress(40)",
                          "progress(60)", "progress(80)", "progress(100)", "finished(1)"}));
    QCOMPARE(loader.firmwareLines().join(), bytes);
    // The connection record says 9600, so the port's speed must have been changed before the first
    // firmware line.
    QCOMPARE(loader.baudAtFirstLine(), 115200);
    QCOMPARE(threads.size(), 6);
    // The six entries must be one and the same thread, and not this one: a port, engine or timer
    // left in the test thread would make the count fall short.
    QVERIFY(threads.first() != QThread::currentThread());
    QCOMPARE(threads.count(threads.first()), 6);
    // Checked without a further wait: by the time the finish is seen here, the thread must be gone
    // and the object free for another upload.
    QVERIFY(!bench.offline.isRunning());
    QCOMPARE(bench.offline.workerThread(), nullptr);
    // Freed in their own thread as it ended.
    QVERIFY(worker.isNull());
    QVERIFY(uploaderObject.isNull());
}

void TestOfflineUpload::noiseBeforePortSettledIsNotReadAsReply()
{
    PtyPair pty;
    GaugeBootloaderSimulator loader(pty, pty.slavePath());
    loader.setLineCount(3);
    OfflineBench bench;
    QVERIFY(bench.start(fixture("three_lines.S19"), serialRecord(pty.slavePath())));
    // Noise without a line end while the port settles, as from an adapter
    // that has just been opened.
    QTimer::singleShot(50, &pty, [&] { pty.write(QByteArray("\x00?#", 3)); });
    QVERIFY(bench.finished());
    QCOMPARE(bench.receiver.calls.last(), QStringLiteral("finished(1)"));
    // The first answer was taken as the device sent it, not after a resend.
    QCOMPARE(loader.bootloaderRequests(), 1);
}

void TestOfflineUpload::oneUploadAtATime()
{
    PtyPair pty;
    GaugeBootloaderSimulator loader(pty, pty.slavePath());
    loader.setLineCount(3);
    OfflineBench bench;
    const QByteArray bytes = fixture("three_lines.S19");

    // Refused by the return value, with no worker thread left behind.
    QVERIFY(!bench.start(QByteArray(), serialRecord(pty.slavePath())));
    QCOMPARE(bench.offline.workerThread(), nullptr);

    QVERIFY(bench.start(bytes, serialRecord(pty.slavePath())));
    // The refused second start must leave the running upload alone, which the finished(1) below
    // confirms.
    QVERIFY(!bench.start(bytes, serialRecord(pty.slavePath())));
    QVERIFY(bench.finished());
    QCOMPARE(bench.receiver.calls.last(), QStringLiteral("finished(1)"));

    // The object serves the next upload.
    loader.reset();
    // finished() would otherwise return on the first upload's entry.
    bench.receiver.calls.clear();
    QVERIFY(bench.start(bytes, serialRecord(pty.slavePath())));
    QVERIFY(bench.finished());
    QCOMPARE(bench.receiver.calls.last(), QStringLiteral("finished(1)"));
    // A second finish would come late if at all, so give it time before counting.
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(bench.receiver.finishedCount(), 1);
}

void TestOfflineUpload::startFailureStillReachesReceiver_data()
{
    QTest::addColumn<ConnectionInfo>("connection");
    const LanClientInfo client{QHostAddress(QStringLiteral("127.0.0.2")),
                               QHostAddress(QHostAddress::LocalHost), 1001};
    // start() accepts a record that names no serial port; the failure comes as finished(0).
    QTest::newRow("network record") << ConnectionInfo(LanConnectionInfo(client));
    QTest::newRow("port that does not open") << serialRecord(QStringLiteral("/dev/pts/nonexistent-port"));
}

void TestOfflineUpload::startFailureStillReachesReceiver()
{
    QFETCH(ConnectionInfo, connection);
    OfflineBench bench;
    QVERIFY(bench.start(fixture("three_lines.S19"), connection));
    QVERIFY(bench.finished());
    // No state or progress goes out before the failure, so the receiver sees a single call.
    QCOMPARE(bench.receiver.calls, QStringList({"finished(0)"}));
    QVERIFY(!bench.offline.isRunning());
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(bench.receiver.finishedCount(), 1);
}

void TestOfflineUpload::implementationChoosesThePath()
{
    RecordingUploader controller;
    RecordingReceiver receiver;
    StandardFirmwareImplementation impl(&controller);
    impl.setProgressReceiver(&receiver);
    QCOMPARE(impl.fileType(), 4);
    QVERIFY(impl.offersBootloader());
    QVERIFY(impl.closesOnFinish());

    // No connection record is set yet, so the data goes to the controller's own upload. The text
    // is not a complete S-record and still passes: the contents are checked in readFile(), not
    // here.
    QVERIFY(impl.uploadData("S1\r\n"));
    QCOMPARE(controller.calls, QStringList({"upload"}));
    // The broker handed to the controller reaches the receiver.
    controller.broker->onStateChange(2);
    controller.broker->onProgress(40);
    controller.broker->onFinish(1);
    QCOMPARE(receiver.calls, QStringList({"state(2)", "progress(40)", "finished(1)"}));

    // With a connection record set, the same uploadData() call takes the offline path and hands on
    // the record and the bootloader flag.
    impl.setConnectionInfo(serialRecord(QStringLiteral("/dev/ttyUSB3")));
    impl.setUseBootloader(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fw.S19"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fixture("three_lines.S19"));
    file.close();
    QString refusal;
    const auto bytes = impl.readFile(path, refusal);
    QVERIFY2(bytes, qPrintable(refusal));
    QVERIFY(impl.uploadData(*bytes));
    QCOMPARE(controller.calls, QStringList({"upload", "offline:ttyUSB3:1"}));
    QCOMPARE(controller.fileBytes, fixture("three_lines.S19"));
}

void TestOfflineUpload::uploadFileRefusesWhatIsNotARegularFile_data()
{
    // Supplies the columns kind and reason along with its rows, so it has to come before the row
    // added here.
    TestSupport::UnusableFile::addRows();
    QTest::newRow("no firmware") << "random.S19"
        << "Line 1: Not an S-record: a record begins with \"S\" and its type, 0 to 9 but 4.";
}

// Chosen in the file dialog, none of these blocks the window or is sent:
// the upload does not start and the refusal says why.
void TestOfflineUpload::uploadFileRefusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A kind that begins with a slash is used as an absolute path; other kinds become a name in
    // the temporary directory.
    const QString path = kind.startsWith('/') ? kind : dir.filePath(kind);
    TestSupport::UnusableFile unusable;
    const auto made = unusable.make(kind, path, fixture("three_lines.S19"));
    QVERIFY(made != TestSupport::UnusableFile::Failed);
    if (made == TestSupport::UnusableFile::ReadableAnyway)
        QSKIP("Files without read permission are read here (run as root).");
    if (kind == QLatin1String("random.S19")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, '\x9c')) > 0);
    }
    // Should the open wait for a writer, one comes after a while, so that
    // the test fails instead of hanging.
    FifoWriterLater writer(kind == QLatin1String("fifo") ? path : QString(), scaledMs(5000));

    RecordingUploader controller;
    RecordingReceiver receiver;
    StandardFirmwareImplementation impl(&controller);
    impl.setProgressReceiver(&receiver);
    QString said;
    QVERIFY(!impl.readFile(path, said));
    QCOMPARE(said, reason);
    // Had a writer come in, the open would have been waiting for one instead of returning at once.
    QVERIFY(!writer.cameIn());
    QCOMPARE(controller.calls, QStringList());
    QCOMPARE(receiver.calls, QStringList());
}

QTEST_GUILESS_MAIN(TestOfflineUpload)
#include "tst_offlineupload.moc"
