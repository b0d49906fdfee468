/*
 * Checks loading at two levels. Most tests build a Loader by hand with recording handlers and look
 * at the rows, headers, metadata and error it leaves; the others call loadCsv, which also opens
 * the file dialog and reports failures in message boxes. Input comes from fixtures, from files
 * written into a temporary folder, or from a device that fails on purpose. The tests share one
 * settings object and one list of recorded boxes, so a test sets the separator it needs and clears
 * the list before counting boxes.
 */
#include "common/data/csv/CSVRWErrorHandler.h"
#include "common/data/csv/CsvSettings.h"
#include "common/data/csv/ICsvMetaDataHandler.h"
#include "common/data/csv/LoadCsv.h"
#include "common/data/csv/Loader.h"
#include "common/data/csv/LoadingContext.h"
#include "common/data/csv/NormalLoaderCreator.h"
#include "common/data/files/FileProgressDialog.h"
#include "common/data/files/ReadFileWrapper.h"
#include "tests/common/data/csv/CsvTestSupport.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/common/data/files/ProgressDialogCanceller.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <cstring>

using Common::CSV::LoadError;

namespace {

// MORVANE_TESTS_DIR must expand to a string literal, because it is joined to the literal after it
// at compile time.
QString fixture(const QString& name)
{
    return QStringLiteral(MORVANE_TESTS_DIR "/common/data/csv/data/") + name;
}

using MetaMap = QMap<QString, QString>;

// Keeps one map per call, so a test can tell a handler that was not called from one that was given
// an empty map.
class RecordingMetaDataHandler : public Common::CSV::ICsvMetaDataHandler
{
public:
    void handleMetaData(const MetaMap& metaData) override { received.append(metaData); }
    bool hasMetaData() const override { return true; }
    QList<MetaMap> received;
};

// A file that hands out the first half of its bytes and then fails to read,
// as a failing disk or a dropped network share does.
class FailingHalfwayFile : public Common::IFileWrapper
{
public:
    explicit FailingHalfwayFile(QByteArray bytes) : m_device(std::move(bytes)) {}
    // The path and the flag are ignored, as the bytes come from memory. Unbuffered keeps QIODevice
    // from reading ahead into a buffer of its own, and Text turns CR LF into a line feed.
    bool open(const QString&, bool) override
    {
        return m_device.open(QIODevice::ReadOnly | QIODevice::Text | QIODevice::Unbuffered);
    }
    bool close() override
    {
        m_device.close();
        return true;
    }
    QIODevice* device() override { return &m_device; }
    // Passes on the text set by the device when a read fails, which unreadableFileLoadsNothing
    // expects to find in the message box.
    QString errorString() const override { return m_device.errorString(); }

private:
    class Device : public QIODevice
    {
    public:
        explicit Device(QByteArray bytes) : m_bytes(std::move(bytes)) {}
        // Reports the full length although only half of it can be read, so the size alone does not
        // give the failure away.
        qint64 size() const override { return m_bytes.size(); }

    protected:
        // Serves bytes up to the midpoint, in as many calls as the reader makes, and fails from
        // then on. The test's 902 bytes give a half of 451, which ends after "109;" and before its
        // line feed. With fewer than two bytes the half is 0 and the first read fails.
        qint64 readData(char* data, qint64 maxSize) override
        {
            const qint64 half = m_bytes.size() / 2;
            if (m_at >= half) {
                setErrorString(QStringLiteral("Input/output error"));
                // -1 reports an error; 0 would only say that there is nothing to read at present.
                return -1;
            }
            const qint64 count = std::min(maxSize, half - m_at);
            std::memcpy(data, m_bytes.constData() + m_at, size_t(count));
            m_at += count;
            return count;
        }
        qint64 writeData(const char*, qint64) override { return -1; }

    private:
        QByteArray m_bytes;
        // Bytes handed out so far; it does not exceed half the size.
        qint64 m_at = 0;
    };

    Device m_device;
};

} // namespace

class TestCsvReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsFixtures_data();
    void readsFixtures();
    void refusedLineIsNumberedInTheFile();
    void loadEntryHandsMetaDataOnlyAfterFullSuccess();
    void loadEntryFailures_data();
    void loadEntryFailures();
    void unreadableFileLoadsNothing_data();
    void unreadableFileLoadsNothing();
    void cancelledProgressLoadsNothing();

private:
    QTemporaryDir m_dir;
    RecordingBoxHandler m_boxes;
    // Built from m_boxes, so it has to stay declared after it: members are initialised in the
    // order of declaration.
    Common::CSV::CSVRWErrorHandler m_errors{m_boxes};
    Common::CSV::NormalLoaderCreator m_creator;
    Common::CsvSettings m_settings;
};

void TestCsvReader::initTestCase()
{
    // Runs before all other tests. The settings path lies in the temporary folder, so the folder
    // must exist first.
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

// In the expected lines a blank line is an empty list, while the separator that closes a row
// yields a last empty cell: "10;1.25;" gives "10", "1.25" and "".
void TestCsvReader::readsFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("metaDataFirst");
    QTest::addColumn<MetaMap>("metaData");
    QTest::addColumn<QList<QStringList>>("headers");
    QTest::addColumn<QList<QStringList>>("lines");

    // Without metadata, the first line ends the block and must still arrive.
    QTest::newRow("header, no metadata")
        << "header_no_metadata.csv" << ";" << true << MetaMap{}
        << QList<QStringList>{{"Time [ms]", "Force [N]", ""}}
        << QList<QStringList>{{"10", "1.25", ""}, {}, {"20", "1.50", ""}};
    // Rows split by ";"+TAB look like metadata lines; none may be lost.
    QTest::newRow("default separator, no metadata")
        << "default_separator_no_metadata.csv" << "" << true << MetaMap{}
        << QList<QStringList>{}
        << QList<QStringList>{{"10", "1.25", ""}, {"20", "1.50", ""}, {"30", "1.75", ""}};
    // No cell may keep a carriage return, and the metadata value must be free of it too.
    QTest::newRow("CR LF line ends")
        << "crlf.csv" << "," << true << MetaMap{{"Operator", "Anna"}}
        << QList<QStringList>{{"Time [ms]", "Force [N]", ""}}
        << QList<QStringList>{{}, {"10", "1.25", ""}, {"20", "1.50", ""}};
    // The header line tells the separator the file was written with.
    QTest::newRow("header's separator over the settings'")
        << "header_no_metadata.csv" << "," << false << MetaMap{}
        << QList<QStringList>{{"Time [ms]", "Force [N]", ""}}
        << QList<QStringList>{{"10", "1.25", ""}, {}, {"20", "1.50", ""}};
    // Found by fuzzing: the decoder keeps an unfinished character back, and
    // the line it leaves unread at the file's end is no failed read.
    QTest::newRow("unfinished character at the end")
        << "unfinished_character.csv" << "," << false << MetaMap{}
        << QList<QStringList>{{"Time [ms]", "Force [N]", ""}}
        << QList<QStringList>{{"10", "1.25", ""}};
    // Without a header nothing overrules the comma from the settings. The rows hold no comma, so
    // each arrives as one uncut cell.
    QTest::newRow("no header: the settings' separator")
        << "default_separator_no_metadata.csv" << "," << false << MetaMap{}
        << QList<QStringList>{}
        << QList<QStringList>{{"10;\t1.25;\t"}, {"20;\t1.50;\t"}, {"30;\t1.75;\t"}};
}

void TestCsvReader::readsFixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, separator);
    QFETCH(bool, metaDataFirst);
    QFETCH(MetaMap, metaData);
    QFETCH(QList<QStringList>, headers);
    QFETCH(QList<QStringList>, lines);

    // The loader reports into these two handlers during load(), so they are declared before it and
    // outlive it.
    RecordingLineHandler lineHandler;
    RecordingHeaderHandler headerHandler;
    Common::CSV::Loader loader(std::make_shared<Common::ReadFileWrapper>(),
                               std::make_shared<FixedPathGetter>(fixture(file)), lineHandler,
                               headerHandler, metaDataFirst, separator);

    QVERIFY(loader.load());
    QCOMPARE(loader.error().code, int(LoadError::None));
    QCOMPARE(loader.metaData(), metaData);
    QCOMPARE(headerHandler.headers, headers);
    QCOMPARE(lineHandler.lines, lines);
}

void TestCsvReader::refusedLineIsNumberedInTheFile()
{
    RecordingLineHandler lineHandler(2, "Force is not a number");
    RecordingHeaderHandler headerHandler;
    Common::CSV::Loader loader(std::make_shared<Common::ReadFileWrapper>(),
                               std::make_shared<FixedPathGetter>(fixture("metadata_refused.csv")),
                               lineHandler, headerHandler, true, ";");

    QVERIFY(!loader.load());
    QCOMPARE(loader.error().code, int(LoadError::LineRefused));
    QCOMPARE(loader.error().lineNumber, 10);
    // The error carries the line as written, not its cells, so that it can be shown to the user.
    QCOMPARE(loader.error().line, QStringLiteral("3;oops;"));
    QCOMPARE(loader.error().errorText, QStringLiteral("Force is not a number"));
    // Rows before it have arrived; the metadata of a failed load is not handed out.
    QCOMPARE(lineHandler.lines, (QList<QStringList>{{}, {"1", "2.5", ""}, {"2", "3.5", ""}}));
    QVERIFY(loader.metaData().isEmpty());
}

// Loads the same file twice: once accepted, which must hand the metadata over exactly once, and
// once refused at its only data row, which must not hand it over at all.
void TestCsvReader::loadEntryHandsMetaDataOnlyAfterFullSuccess()
{
    const QString path = m_dir.filePath("good.csv");
    // Two blank lines follow the metadata, but only one empty row is expected below: the other
    // closes the metadata block.
    QVERIFY(writeBytes(path, "Operator;\tJ. Kowalski\nFolder;\tC:\\\\new\\\\tests\n"
                             "Note;\tfirst\\nsecond\\tend\\x\\\n\n\n#Time [ms];\n1;\n"));
    m_settings.setColumnSeparator({false, ";"});
    RecordingLineHandler lineHandler;
    RecordingMetaDataHandler metaHandler;
    // Has to exist before loadCsv opens its dialog. It stays in scope for both loads, so both get
    // the same path.
    FileDialogAnswerer answerer(path);

    QVERIFY(Common::CSV::loadCsv({m_creator, m_errors, m_settings}, lineHandler, metaHandler,
                                 "StandResult"));
    QCOMPARE(answerer.seen().nameFilters, QStringList{"CSV files (*.csv)"});
    QCOMPARE(answerer.seen().acceptMode, QFileDialog::AcceptOpen);
    QCOMPARE(metaHandler.received.size(), 1);
    // A Windows folder keeps its backslashes; unknown escapes stay as written.
    QCOMPARE(metaHandler.received.first(),
             (MetaMap{{"Operator", "J. Kowalski"},
                      {"Folder", "C:\\new\\tests"},
                      {"Note", "first\nsecond\tend\\x\\"}}));
    QCOMPARE(lineHandler.lines, (QList<QStringList>{{}, {"1", ""}}));
    QVERIFY(m_boxes.requests.isEmpty());

    // Index 0 refuses the row "1;". By then the metadata lines have been passed, so this shows
    // that they are held back until the end.
    RecordingLineHandler refusing(0);
    RecordingMetaDataHandler unused;
    QVERIFY(!Common::CSV::loadCsv({m_creator, m_errors, m_settings}, refusing, unused,
                                  "StandResult"));
    QVERIFY(unused.received.isEmpty());
    // Drops the box of the refused load, so that it does not stay in the list shared by the tests.
    m_boxes.requests.clear();
}

// An empty message means that no box may appear. A refuseAt of -1 refuses nothing, because the
// handler's row count starts at 0.
void TestCsvReader::loadEntryFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("refuseAt");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("message");

    // An empty path plays the user who closes the dialog: the load fails, but there is nothing to
    // report.
    QTest::newRow("cancelled") << QString() << -1 << QString() << QString();
    QTest::newRow("cannot open") << "/no/such/folder/run.csv" << -1 << QString()
                                 << "Could not open file!<br>/no/such/folder/run.csv<br><br>"
                                    "No such file or directory";
    // The line is shown as text; the handler's text is rich text with the
    // file's parts escaped by the handler. "%1" and "%2" stay as they are.
    QTest::newRow("refused line")
        << fixture("refused_markup.csv") << 1 << "Cell &lt;i&gt;%2<br>is no number"
        << "There was na error while parsing data file (line 3):<br><tt>2;&lt;i&gt;x%1&lt;/i&gt; "
           "&amp;;</tt><br>Cell &lt;i&gt;%2<br>is no number<br><br>"
               + fixture("refused_markup.csv").toHtmlEscaped();
}

void TestCsvReader::loadEntryFailures()
{
    QFETCH(QString, path);
    QFETCH(int, refuseAt);
    QFETCH(QString, reason);
    QFETCH(QString, message);

    // The settings object is shared, so the separator is set here instead of relying on an earlier
    // test.
    m_settings.setColumnSeparator({false, ";"});
    RecordingLineHandler lineHandler(refuseAt, reason);
    FileDialogAnswerer answerer(path);
    m_boxes.requests.clear();

    QVERIFY(!Common::CSV::loadCsv({m_creator, m_errors, m_settings}, lineHandler, "k"));
    // Shows that the dialog did appear, so the failure comes from the answer or the file and not
    // from an earlier step.
    QVERIFY(answerer.seen().opened);
    if (message.isEmpty()) {
        QVERIFY(m_boxes.requests.isEmpty());
        return;
    }
    QCOMPARE(m_boxes.requests.size(), 1);
    QCOMPARE(m_boxes.requests.first().text, message);
    QCOMPARE(m_boxes.requests.first().icon, int(QMessageBox::Warning));
}

void TestCsvReader::unreadableFileLoadsNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO without a writer") << "fifo" << "Not a regular file";
    QTest::newRow("folder") << "folder" << "Is a directory";
    QTest::newRow("missing") << "missing" << "No such file or directory";
    QTest::newRow("read fails halfway") << "halfway" << "Input/output error";
}

// Nothing that is not a whole regular file loads, nor blocks the load: each
// is refused with the message of a file that cannot be read, which names the
// file and the cause.
void TestCsvReader::unreadableFileLoadsNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QByteArray rows = "#Time [ms];\n";
    for (int i = 0; i < 200; ++i)
        rows += QByteArray::number(i) + ";\n";
    // The real wrapper serves every kind but "halfway". "missing" needs no branch below, since its
    // path is simply not created.
    std::shared_ptr<Common::IFileWrapper> file = std::make_shared<Common::ReadFileWrapper>();
    QString path = m_dir.filePath(kind);
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir(m_dir.path()).mkpath(kind));
    else if (kind == "halfway")
        file = std::make_shared<FailingHalfwayFile>(rows);
    RecordingLineHandler lineHandler;
    RecordingHeaderHandler headerHandler;
    Common::CSV::Loader loader(file, std::make_shared<FixedPathGetter>(path), lineHandler,
                               headerHandler, true, ";");

    // Opening a FIFO for reading can wait until a writer turns up. The time limit fails a load
    // that returns only after such a wait.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!loader.load());
    QVERIFY(clock.elapsed() < 5000);
    // A read that breaks off halfway gets the same code as a file that cannot be opened, so the
    // user sees one kind of message.
    QCOMPARE(loader.error().code, int(LoadError::CannotOpen));
    QVERIFY(loader.metaData().isEmpty());
    m_boxes.requests.clear();
    // loadCsv is not involved here, so the error is passed to the handler by hand to get its box.
    m_errors.onLoadError(loader.error());
    QCOMPARE(m_boxes.requests.size(), 1);
    // Giving both values to one arg() call fills them in a single pass, so a "%2" inside the path
    // would not be replaced.
    QCOMPARE(m_boxes.requests.first().text,
             QStringLiteral("Could not open file!<br>%1<br><br>%2").arg(path, reason));
}

void TestCsvReader::cancelledProgressLoadsNothing()
{
    const QString path = m_dir.filePath("long.csv");
    QByteArray rows = "#Time [ms];\n";
    // The rows come to about 689,000 bytes, enough for the load to be still running when it is
    // cancelled.
    for (int i = 0; i < 100000; ++i)
        rows += QByteArray::number(i) + ";\n";
    QVERIFY(writeBytes(path, rows));
    RecordingLineHandler lineHandler;
    RecordingHeaderHandler headerHandler;
    Common::CSV::Loader loader(
        std::make_shared<Common::ReadFileWrapper>(), std::make_shared<FixedPathGetter>(path),
        lineHandler, headerHandler, true, ";",
        std::make_shared<Common::FileProgressDialog>(Common::FileProgressDialog::Work::Load, instantProgress()));
    // Created before load(), which returns only when the load has ended, so nothing after that
    // call could cancel it.
    ProgressDialogCanceller user;

    QVERIFY(!loader.load());
    QVERIFY(user.cancelled());
    QCOMPARE(user.label(), QStringLiteral("Loading data from file..."));
    // Cancelling makes load() return false without an error code. That is how it differs from a
    // failure, and why onLoadError shows no box below.
    QCOMPARE(loader.error().code, int(LoadError::None));
    // Fewer rows than were written shows that reading stopped on the way and not after the last
    // line.
    QVERIFY(lineHandler.lines.size() < 100000);
    m_boxes.requests.clear();
    m_errors.onLoadError(loader.error());
    QVERIFY(m_boxes.requests.isEmpty());
}

QTEST_MAIN(TestCsvReader)
#include "tst_csvreader.moc"
