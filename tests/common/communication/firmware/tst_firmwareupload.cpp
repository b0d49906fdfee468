/*
 * Runs the firmware uploader over a real serial link on a pseudo-terminal, with a simulated boot
 * loader at the other end, and compares the lines received, the replies and the order of signals.
 * The line iterator and the progress counter that the uploader builds on are tested alone first.
 * Bench holds the whole chain: openLink() must come before upload(), and again before a second
 * upload, because the uploader gives up and deletes the link when it ends.
 */
#include "common/communication/firmware/FirmwareProgressCounter.h"
#include "common/communication/firmware/FirmwareUploadState.h"
#include "common/communication/firmware/S19FirmwareFileDataIterator.h"
#include "common/communication/firmware/StandardFirmwareUploader.h"
#include "common/communication/engine/CommandEngine.h"
#include "common/communication/links/CRS232.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/GaugeBootloaderSimulator.h"
#include "tests/support/device/SignalRecorder.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QElapsedTimer>

using namespace Common::Communication;
using TestSupport::GaugeBootloaderSimulator;
using TestSupport::PtyPair;
using TestSupport::SignalRecorder;
using TestSupport::SimulatedSerialDevice;

namespace {

// Gives empty bytes when the file cannot be opened. The macro has to be a string literal, as it is
// joined to the folder name at compile time.
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(MORVANE_TESTS_DIR "/common/communication/firmware/data/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The expected lines come from the same iterator the uploader reads. That is sound because
// s19LinesAreKeptByteForByte() checks separately that they join up to the original bytes.
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    S19FirmwareFileDataIterator file(bytes);
    QList<QByteArray> lines;
    // The loop below takes the current line before it moves on, so an empty file would otherwise
    // yield one empty line.
    if (file.isEmpty())
        return lines;
    do
        lines << file.currentLine();
    while (file.next());
    return lines;
}

// Short waits for the tests, stretched by scaledMs() except for the settling time.
// lostLinkFailsUpload() measures against lineReplyMs, so a change here moves its limits too.
StandardFirmwareUploader::Timings fastTimings()
{
    StandardFirmwareUploader::Timings t;
    t.bootloaderReplyMs = TestSupport::scaledMs(2000);
    t.lineReplyMs = TestSupport::scaledMs(500);
    t.finishWaitMs = TestSupport::scaledMs(300);
    t.bootloaderSettleMs = 10;
    return t;
}

// A gauge's boot loader on a pty, an open serial link to it at 9600 baud and
// an uploader whose signals are recorded in order.
struct Bench
{
    // The loader is built from the pty, so `pty` must stay declared before `loader`: members are
    // initialized in the order of their declaration.
    Bench() : loader(pty, pty.slavePath()), uploader(fastTimings())
    {
        // One recorder takes all three signals, so entries such as "state(1)" and "progress(20)"
        // keep their order across signals.
        recorder.record(&uploader, &IOFirmwareUploader::uploadState, QStringLiteral("state"));
        recorder.record(&uploader, &IOFirmwareUploader::uploadProgress, QStringLiteral("progress"));
        recorder.record(&uploader, &IOFirmwareUploader::uploadFinished, QStringLiteral("finished"));
    }

    bool openLink()
    {
        // Opened at 9600, so a test that finds 115200 at the first line knows the uploader changed
        // the rate. Bench does not delete the link itself; it watches through `link` how the
        // uploader disposes of it.
        link = new CRS232(pty.slavePath(), 9600, QString(), nullptr,
                          SimulatedSerialDevice::kTestSettlingTimeMs);
        return SimulatedSerialDevice::openAndWait(*link);
    }

    // Runs one upload of the file and waits for its result.
    int upload(const QByteArray& fileBytes, bool useBootloader = true)
    {
        auto file = std::make_shared<S19FirmwareFileDataIterator>(fileBytes);
        // Tells the simulator how many lines to expect, which it must know to answer the last one
        // differently.
        loader.setLineCount(file->count());
        // Has to exist before start(), since an upload may end inside that call, and a later spy
        // would miss the signal.
        QSignalSpy finished(&uploader, &IOFirmwareUploader::uploadFinished);
        uploader.setUseBootloader(useBootloader);
        uploader.setFileIterator(file);
        uploader.setInterface(link);
        uploader.start();
        // wait() looks for a new signal, so a result that is already there must be checked first.
        // Without a result in time the function gives -1, which matches neither success (1) nor
        // failure (0).
        if (finished.isEmpty() && !finished.wait(TestSupport::scaledMs(10000)))
            return -1;
        return finished.first().first().toInt();
    }

    PtyPair pty;
    GaugeBootloaderSimulator loader;
    StandardFirmwareUploader uploader;
    SignalRecorder recorder;
    // Turns null by itself when the link is deleted. Tests wait for that before they open the next
    // one.
    QPointer<CRS232> link;
};

} // namespace

// Tests that upload build a fresh Bench each, so no simulator, uploader or link is shared between
// rows.
class TestFirmwareUpload : public QObject
{
    Q_OBJECT

private slots:
    void s19LinesAreKeptByteForByte_data();
    void s19LinesAreKeptByteForByte();
    void iteratorCursor();
    void progressCounter_data();
    void progressCounter();
    void uploadStateCodes();

    void uploadWithBootloaderSwitchesBaudAndSendsEveryLine();
    void uploadWithoutBootloaderStartsWithFirstLine();
    void outcomeByDeviceReplies_data();
    void outcomeByDeviceReplies();
    void progressOfThreeHundredLines();
    void secondUploadStartsClean_data();
    void secondUploadStartsClean();
    void nextLinkGetsNoBytesOfThePrevious();
    void emptyFileIsRefused();
    void lostLinkFailsUpload();
};

// The second file ends without a line break. Its last line must come out as it stands, with no
// ending added.
void TestFirmwareUpload::s19LinesAreKeptByteForByte_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("lastLine");
    QTest::newRow("objcopy output, CR LF") << "five_lines.S19" << 5 << QByteArray("S9030000FC\r\n");
    QTest::newRow("LF, last line unterminated") << "five_lines_lf.S19" << 5 << QByteArray("S9030000FC");
}

void TestFirmwareUpload::s19LinesAreKeptByteForByte()
{
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(QByteArray, lastLine);
    const QByteArray bytes = fixture(name);
    QVERIFY(!bytes.isEmpty());

    QCOMPARE(S19FirmwareFileDataIterator(bytes).count(), count);
    const QList<QByteArray> lines = linesOf(bytes);
    // Joined, the lines must give the file again, so no byte is lost, added or changed at the line
    // breaks.
    QCOMPARE(lines.join(), bytes);
    QCOMPARE(lines.last(), lastLine);
    QVERIFY(lines.first().startsWith("S0"));
}

void TestFirmwareUpload::iteratorCursor()
{
    // Three lines at indexes 0, 1 and 2. next() moves twice, then returns false and leaves the
    // cursor on the last line, which can still be read.
    S19FirmwareFileDataIterator file("S1\r\n\r\nS9\r\n");
    QCOMPARE(file.count(), 3);
    QCOMPARE(file.currentIndex(), 0);
    QVERIFY(file.next());
    QCOMPARE(file.currentLine(), QByteArray("\r\n")); // a blank line is a line
    QVERIFY(file.next());
    QVERIFY(!file.next());
    QCOMPARE(file.currentIndex(), 2);
    QCOMPARE(file.currentLine(), QByteArray("S9\r\n"));

    // The braces matter: with round brackets this line would declare a function instead of an
    // object.
    S19FirmwareFileDataIterator empty{QByteArray()};
    QVERIFY(empty.isEmpty());
    QCOMPARE(empty.currentLine(), QByteArray());
    QVERIFY(!empty.next());
}

// `changed` is what setCurrent() returns: whether the whole percentage differs from the one
// before, which is 0 at the start. So 2 of 300 rounds down to 0 and is no change, while 1 of 3
// gives 33 and is one.
void TestFirmwareUpload::progressCounter_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("changed");
    QTest::newRow("one of three") << 3 << 1 << 33 << true;
    QTest::newRow("rounds down") << 300 << 2 << 0 << false;
    QTest::newRow("all") << 7 << 7 << 100 << true;
    QTest::newRow("beyond total clamps") << 4 << 9 << 100 << true;
    QTest::newRow("negative clamps") << 4 << -3 << 0 << false;
    QTest::newRow("no total, no division") << 0 << 5 << 0 << false;
    // 1000000000 times 100 does not fit in 32 bits, so the percentage must not be worked out in
    // plain int.
    QTest::newRow("large counts do not overflow") << 2000000000 << 1000000000 << 50 << true;
}

void TestFirmwareUpload::progressCounter()
{
    QFETCH(int, total);
    QFETCH(int, current);
    QFETCH(int, percent);
    QFETCH(bool, changed);
    FirmwareProgressCounter counter;
    counter.setTotal(total);
    QCOMPARE(counter.setCurrent(current), changed);
    QCOMPARE(counter.percent(), percent);
    // The same position a second time is no change, whatever the first call returned.
    QVERIFY(!counter.setCurrent(current));
}

void TestFirmwareUpload::uploadStateCodes()
{
    // Codes 0 to 4 survive the way there and back. Those outside, here -1 and 5, become 0.
    const QList<QPair<int, int>> cases = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}};
    for (const auto& c : cases)
        QCOMPARE(toUploadStateCode(uploadStateFromCode(c.first)), c.second);
}

void TestFirmwareUpload::uploadWithBootloaderSwitchesBaudAndSendsEveryLine()
{
    Bench bench;
    QVERIFY(bench.openLink());
    const QByteArray bytes = fixture("five_lines.S19");
    QCOMPARE(bench.upload(bytes), 1);

    // The request for the boot loader goes out before any firmware line.
    QCOMPARE(bench.loader.received().first(), QByteArray("Sfirmwupd\r\n"));
    QCOMPARE(bench.loader.firmwareLines(), linesOf(bytes));
    QCOMPARE(bench.loader.baudAtFirstLine(), 115200);
    // Five lines make 20 percent each. State 1 comes once the boot loader is up, and progress(1)
    // with state 2 opens the sending before the first line is counted.
    QCOMPARE(bench.recorder.entries(),
             QStringList({"state(1)", "progress(1)", "state(2)", "progress(20)", "progress(40)",
                          "progress(60)", "progress(80)", "progress(100)", "finished(1)"}));
    // The link is released and deleted: the device counts as disconnected.
    QTRY_VERIFY(bench.link.isNull());
    // The engine must not keep a pointer to the link that has just been deleted.
    QVERIFY(!bench.uploader.engine()->currentInterface());
}

void TestFirmwareUpload::uploadWithoutBootloaderStartsWithFirstLine()
{
    Bench bench;
    QVERIFY(bench.openLink());
    // The simulated device is in its boot loader from the start, because this upload sends no
    // request that would take it there.
    bench.loader.setInBootloader(true);
    const QByteArray bytes = fixture("three_lines.S19");
    QCOMPARE(bench.upload(bytes, false), 1);

    // received() holds all that arrived, so equality with the file's lines proves that no request
    // came first. The signals lack state(1) for the same reason, and 2 of 3 lines show as 66,
    // rounded down.
    QCOMPARE(bench.loader.received(), linesOf(bytes));
    QCOMPARE(bench.recorder.entries(),
             QStringList({"progress(1)", "state(2)", "progress(33)", "progress(66)",
                          "progress(100)", "finished(1)"}));
}

// `ending` chooses the simulator's answer to the last line. `replyIndex` counts lines from 0 and
// replaces the answer to that line by `reply`; -1 leaves the answers alone.
void TestFirmwareUpload::outcomeByDeviceReplies_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("replyIndex");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("linesSent");

    const int f3 = GaugeBootloaderSimulator::AnswerF3;
    const int bare = GaugeBootloaderSimulator::F1ThenBareF3;
    const int f1 = GaugeBootloaderSimulator::F1Only;
    QTest::newRow("last line answered f3") << "five_lines.S19" << f3 << -1 << QByteArray() << 1 << 5;
    QTest::newRow("f1, then a bare f3 in time") << "five_lines.S19" << bare << -1 << QByteArray() << 1 << 5;
    QTest::newRow("f1 and no closing f3") << "five_lines.S19" << f1 << -1 << QByteArray() << 0 << 5;
    // An "f3" means done at any line: the upload succeeds after the first one and the other four
    // are not sent.
    QTest::newRow("f3 to the first line ends early") << "five_lines.S19" << f3 << 0 << QByteArray("f3") << 1 << 1;
    // Index 2 is the third line, so three lines have gone out when the refusal arrives.
    QTest::newRow("f2 refuses a line") << "five_lines.S19" << f3 << 2 << QByteArray("f2") << 0 << 3;
    // Replies are compared with regard to case: "F1" is not "f1", and the upload fails after the
    // second line.
    QTest::newRow("unknown reply fails") << "five_lines.S19" << f3 << 1 << QByteArray("F1") << 0 << 2;
    QTest::newRow("unterminated last line") << "five_lines_lf.S19" << f3 << -1 << QByteArray() << 1 << 5;
}

void TestFirmwareUpload::outcomeByDeviceReplies()
{
    QFETCH(QString, file);
    QFETCH(int, ending);
    QFETCH(int, replyIndex);
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(int, linesSent);

    Bench bench;
    QVERIFY(bench.openLink());
    bench.loader.setLastLineEnding(GaugeBootloaderSimulator::LastLineEnding(ending), 20);
    if (replyIndex >= 0)
        bench.loader.replyToLine(replyIndex, reply);
    const QByteArray bytes = fixture(file);
    QCOMPARE(bench.upload(bytes), result);

    const QList<QByteArray> expected = linesOf(bytes).mid(0, linesSent);
    QTRY_COMPARE(bench.loader.firmwareLines(), expected);
    // A line sent after the result would need a moment to arrive. Waiting before the second count
    // catches an uploader that goes on sending.
    QTest::qWait(TestSupport::scaledMs(60));
    QCOMPARE(bench.loader.firmwareLines().size(), linesSent);
    // One result and nothing after it: a late reply or timer must not add a second result or
    // further progress.
    QCOMPARE(bench.recorder.count(QStringLiteral("finished(%1)").arg(result)), 1);
    QCOMPARE(bench.recorder.entries().last(), QStringLiteral("finished(%1)").arg(result));
}

void TestFirmwareUpload::progressOfThreeHundredLines()
{
    Bench bench;
    QVERIFY(bench.openLink());
    bench.loader.setInBootloader(true);
    QCOMPARE(bench.upload(fixture("three_hundred_lines.S19"), false), 1);

    QStringList expected{"progress(1)", "state(2)"};
    for (int p = 1; p <= 99; ++p)
        for (int i = 0; i < 3; ++i)
            expected << QStringLiteral("progress(%1)").arg(p);
    expected << "progress(100)" << "finished(1)";
    QCOMPARE(bench.recorder.entries(), expected);
}

// The two rows swap the endings, so that neither a remembered closing "f3" nor a remembered
// failure of the first upload can decide the second.
void TestFirmwareUpload::secondUploadStartsClean_data()
{
    QTest::addColumn<int>("firstEnding");
    QTest::addColumn<int>("firstResult");
    QTest::addColumn<int>("secondEnding");
    QTest::addColumn<int>("secondResult");
    QTest::newRow("no success without the closing f3")
        << int(GaugeBootloaderSimulator::F1ThenBareF3) << 1
        << int(GaugeBootloaderSimulator::F1Only) << 0;
    QTest::newRow("no failure before the closing f3 could come")
        << int(GaugeBootloaderSimulator::F1Only) << 0
        << int(GaugeBootloaderSimulator::F1ThenBareF3) << 1;
}

void TestFirmwareUpload::secondUploadStartsClean()
{
    QFETCH(int, firstEnding);
    QFETCH(int, firstResult);
    QFETCH(int, secondEnding);
    QFETCH(int, secondResult);

    Bench bench;
    const QByteArray bytes = fixture("three_lines.S19");
    QVERIFY(bench.openLink());
    bench.loader.setLastLineEnding(GaugeBootloaderSimulator::LastLineEnding(firstEnding), 20);
    QCOMPARE(bench.upload(bytes), firstResult);
    // The old link must be gone before openLink() puts a new one on the same pty and overwrites
    // the pointer.
    QTRY_VERIFY(bench.link.isNull());

    // Empties the counts and the recorded signals, so that the checks after the second upload
    // speak of that upload alone.
    bench.loader.reset();
    bench.recorder.clear();
    QVERIFY(bench.openLink());
    bench.loader.setLastLineEnding(GaugeBootloaderSimulator::LastLineEnding(secondEnding), 20);
    QCOMPARE(bench.upload(bytes), secondResult);
    QCOMPARE(bench.loader.bootloaderRequests(), 1);
    QCOMPARE(bench.loader.firmwareLines().size(), 3);
    QCOMPARE(bench.recorder.entries().first(), QStringLiteral("state(1)"));
}

void TestFirmwareUpload::nextLinkGetsNoBytesOfThePrevious()
{
    Bench bench;
    const QByteArray bytes = fixture("three_lines.S19");
    QVERIFY(bench.openLink());
    // The last line's "f3" comes with the start of a line that never ends.
    bench.loader.replyToLine(2, QByteArray());
    // The loader is silent on the third line and the test answers in its place. "f3" ends the
    // upload, while the "M" stays behind as an unfinished line. Were it kept, the next link's
    // first reply would be read with an "M" in front.
    const auto tail = connect(&bench.loader, &GaugeBootloaderSimulator::firmwareLineReceived,
                              this, [&](int index) {
                                  if (index == 2)
                                      bench.pty.write("f3\r\nM");
                              });
    QCOMPARE(bench.upload(bytes), 1);
    QTRY_VERIFY(bench.link.isNull());
    // Otherwise the third line of the second upload would be answered by this handler as well.
    disconnect(tail);

    // On the next link the first reply is read as the device sent it.
    bench.loader.reset();
    bench.loader.replyToLine(2, "f3");
    bench.recorder.clear();
    QVERIFY(bench.openLink());
    QCOMPARE(bench.upload(bytes), 1);
    QCOMPARE(bench.loader.bootloaderRequests(), 1);
    QCOMPARE(bench.loader.firmwareLines(), linesOf(bytes));
}

void TestFirmwareUpload::emptyFileIsRefused()
{
    Bench bench;
    QVERIFY(bench.openLink());
    QList<QByteArray> wire;
    // Listens on the pty itself, below the simulator, so that any byte counts and not just a
    // complete line.
    connect(&bench.pty, &PtyPair::bytesReceived, this, [&](const QByteArray& d) { wire << d; });
    // Refusing still gives a result, and it still releases the link as a finished upload does, but
    // no state or progress comes before it.
    QCOMPARE(bench.upload(QByteArray()), 0);
    QCOMPARE(bench.recorder.entries(), QStringList({"finished(0)"}));
    QTRY_VERIFY(bench.link.isNull());
    QTest::qWait(TestSupport::scaledMs(50));
    QVERIFY(wire.isEmpty());
}

void TestFirmwareUpload::lostLinkFailsUpload()
{
    Bench bench;
    QVERIFY(bench.openLink());
    bench.loader.replyToLine(1, QByteArray()); // silent on the second line
    // Closes the link from within the upload, at the moment the second line has arrived and the
    // uploader is waiting for its reply.
    connect(&bench.loader, &GaugeBootloaderSimulator::firmwareLineReceived, this, [&](int index) {
        if (index == 1)
            bench.link->close();
    });
    // Started after the link is open, so the time measured is that of the upload alone. The limit
    // is three reply times, 1500 ms before scaling.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(bench.upload(fixture("five_lines.S19")), 0);
    // Ended by the closed link, not by the line's reply time and resends.
    QVERIFY2(clock.elapsed() < fastTimings().lineReplyMs * 3, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(bench.recorder.count("finished(0)"), 1);
    // Twice the reply time is long enough for a timer left running to fire. It would show as a
    // second result or as a line sent again, so the count must stay at the two lines received.
    QTest::qWait(fastTimings().lineReplyMs * 2);
    QCOMPARE(bench.recorder.count("finished(0)"), 1);
    QCOMPARE(bench.loader.firmwareLines().size(), 2);
}

// No widgets are involved, so an application object without a GUI is enough; it still provides the
// event loop that the serial link and the timers need.
QTEST_GUILESS_MAIN(TestFirmwareUpload)
#include "tst_firmwareupload.moc"
