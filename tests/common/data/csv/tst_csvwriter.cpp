/*
 * Exports rows to real files in a temporary folder and compares the bytes on disk, the error codes
 * and the message boxes with what is expected. A FileDialogAnswerer supplies the path for the save
 * dialog, RowsIterator supplies the cells, and exportLines() or exportTable() does the rest with a
 * SavingContext made from the fixture's members. Much of the code checks one promise: an export
 * that is refused, cancelled or fails leaves the previous file as it was. The box recorder and the
 * settings are shared, so init() resets them before each test.
 */
#include "common/data/csv/CSVRWErrorHandler.h"
#include "common/data/csv/CsvSettings.h"
#include "common/data/csv/IMetaDataInfo.h"
#include "common/data/csv/NormalSaverCreator.h"
#include "common/data/csv/SaveCsv.h"
#include "common/data/csv/Saver.h"
#include "common/data/csv/SavingContext.h"
#include "common/data/files/WriteFileWrapper.h"
#include "tests/common/data/csv/CsvTestSupport.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/common/data/files/FileSizeLimit.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/common/data/files/ProgressDialogCanceller.h"

#include <QTemporaryDir>
#include <QtTest>

using Common::CSV::Saver;

namespace {

// The ids are deliberately not in ascending order. The metadata must follow ids(), with "Operator"
// first, while a walk through the QMap of values would give 3 before 7.
class RunInfo : public Common::CSV::MetaData::IMetaDataInfo
{
public:
    QVector<int> ids() const override { return {7, 3}; }
    QString name(int id) const override { return id == 7 ? "Operator" : "Folder"; }
};

const QString kConflictText =
    "With current CSV separator settings, exported data will be invalid!\n"
    "Column data contains column separator.\n"
    "In order to export data, change CSV settings: column separator or decimal separator.";

} // namespace

class TestCsvWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void writtenForm_data();
    void writtenForm();
    void separatorCheck_data();
    void separatorCheck();
    void conflictRefusesAndKeepsTheFile();
    void dialogComesBeforeTheRowsAreFormatted();
    void cancelledProgressKeepsTheOldFile();
    void failures_data();
    void failures();
    void failedWriteKeepsOldFile();

private:
    // Used by the exports here except the cancelled one, which needs a creator of its own.
    Common::CSV::SavingContext context()
    {
        return {m_creator, m_errors, m_settings};
    }

    QTemporaryDir m_dir;
    // The recorder precedes m_errors and m_system precedes m_settings, because each second object
    // is initialised from the first.
    RecordingBoxHandler m_boxes;
    Common::CSV::CSVRWErrorHandler m_errors{m_boxes};
    Common::CSV::NormalSaverCreator m_creator;
    FakeSystemSeparators m_system;
    Common::CsvSettings m_settings{m_system};
};

void TestCsvWriter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

void TestCsvWriter::init()
{
    m_boxes.requests.clear();
    // The first field chooses the system's separator; false means that the string given here is
    // used. Other tests switch to a comma or a bar, so the semicolon is restored each time.
    m_settings.setColumnSeparator({false, ";"});
}

// The expected bytes spell out the format. Each cell is followed by the separator, the last one in
// a line included. The header line starts with "#". A metadata line is the name, ";\t" and the
// value, whatever the column separator is, and two empty lines close the metadata.
void TestCsvWriter::writtenForm_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("withMetaData");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QByteArray>("bytes");

    // An empty header list writes no header line, not a lone "#".
    QTest::newRow("rows only") << ";" << false << QStringList{}
                               << QList<QStringList>{{"a", "b"}, {"c", "d"}}
                               << QByteArray("a;b;\nc;d;\n");
    // Tabs, line feeds and backslashes in a value are written as two-character escapes, so a value
    // stays on one line: "C:\runs\new" becomes "C:\\runs\\new", and its "\n" cannot be mistaken
    // for a line feed. The empty first cell still gets its separator, hence "|ż|", with the letter
    // as two bytes of UTF-8.
    QTest::newRow("metadata, header, rows")
        << "|" << true << QStringList{"Time [ms]", "Force [N]"}
        << QList<QStringList>{{"1", "2.5"}, {"", "ż"}}
        << QByteArray("Operator;\tA\\tB\\nC\nFolder;\tC:\\\\runs\\\\new\n\n\n"
                      "#Time [ms]|Force [N]|\n1|2.5|\n|\xc5\xbc|\n");
    // A table without rows is still a successful export: the metadata and the header are written.
    QTest::newRow("no rows") << "," << true << QStringList{"Time"} << QList<QStringList>{}
                             << QByteArray("Operator;\tA\\tB\\nC\nFolder;\tC:\\\\runs\\\\new\n\n\n"
                                           "#Time,\n");
    // System separator chosen but unknown: the default separator.
    QTest::newRow("default separator") << "" << false << QStringList{"x"}
                                       << QList<QStringList>{{"1", "2"}}
                                       << QByteArray("#x;\t\n1;\t2;\t\n");
}

void TestCsvWriter::writtenForm()
{
    QFETCH(QString, separator);
    QFETCH(bool, withMetaData);
    QFETCH(QStringList, header);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QByteArray, bytes);

    const QString path = m_dir.filePath("form.csv");
    // With no list separator from the system, the row with an empty separator falls back to the
    // default, ";\t".
    m_system.list.clear();
    m_settings.setColumnSeparator({separator.isEmpty(), separator});
    const QMap<int, QString> values{{7, "A\tB\nC"}, {3, "C:\\runs\\new"}};
    RunInfo info;
    RowsIterator iterator(rows);
    // Must exist before the export starts, because the dialog opens inside that call.
    FileDialogAnswerer answerer(path);

    // The true passed to exportLines() turns on the separator check.
    // conflictRefusesAndKeepsTheFile() shows both settings.
    const bool saved = withMetaData
        ? Common::CSV::exportTable([&](int id) { return values.value(id); }, info, context(),
                                   iterator, "StandResult", header)
        : Common::CSV::exportLines(context(), iterator, "StandResult", true, header);

    QVERIFY(saved);
    QCOMPARE(fileBytes(path), bytes);
    QCOMPARE(answerer.seen().acceptMode, QFileDialog::AcceptSave);
    QCOMPARE(answerer.seen().nameFilters, QStringList{"CSV files (*.csv)"});
    QVERIFY(m_boxes.requests.isEmpty());
}

void TestCsvWriter::separatorCheck_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<bool>("conflict");

    QTest::newRow("decimal comma, column comma") << "," << QList<QStringList>{{"1", "2,5"}} << true;
    QTest::newRow("decimal comma, column semicolon") << ";" << QList<QStringList>{{"1", "2,5"}}
                                                     << false;
    QTest::newRow("separator in a later row")
        << "|" << QList<QStringList>{{"a"}, {"b|c"}} << true;
    // Line breaks count as a conflict whatever the separator is, since a cell that contains one
    // would split its row in the file.
    QTest::newRow("line feed in a cell") << ";" << QList<QStringList>{{"a\nb"}} << true;
    QTest::newRow("carriage return in a cell") << ";" << QList<QStringList>{{"a\rb"}} << true;
    QTest::newRow("empty cells") << ";" << QList<QStringList>{{"", ""}, {}, {"a", ""}} << false;
    // The separator is searched for as a whole string: ";" alone or a tab alone does not clash
    // with ";\t".
    QTest::newRow("half of a two-character separator") << ";\t" << QList<QStringList>{{"a;b", "c\td"}}
                                                       << false;
    QTest::newRow("no rows") << "," << QList<QStringList>{} << false;
}

void TestCsvWriter::separatorCheck()
{
    QFETCH(QString, separator);
    QFETCH(QList<QStringList>, rows);
    QFETCH(bool, conflict);

    RowsIterator iterator(rows);
    // Moves the iterator off its start, so the check has to go back by itself. With a single row,
    // that row is already consumed here and its conflict must still be found.
    iterator.next();
    QCOMPARE(Saver::hasSeparatorConflict(iterator, separator), conflict);
    // Left at the first line either way.
    QCOMPARE(iterator.hasNext(), !rows.isEmpty());
    if (!rows.isEmpty())
        QCOMPARE(iterator.next(), rows.first());
}

void TestCsvWriter::conflictRefusesAndKeepsTheFile()
{
    const QString path = m_dir.filePath("kept.csv");
    QVERIFY(writeBytes(path, "old"));
    // The cell "1,5" contains this separator, so the checked export must be refused.
    m_settings.setColumnSeparator({false, ","});
    RowsIterator iterator({{"1,5", "2"}}, false);
    FileDialogAnswerer answerer(path);

    QVERIFY(!Common::CSV::exportLines(context(), iterator, "k", true, {"A,B"}));
    QCOMPARE(fileBytes(path), QByteArray("old"));
    QCOMPARE(m_boxes.requests.size(), 1);
    QCOMPARE(m_boxes.requests.first().text, kConflictText);

    // Unchecked, the same data is written as it is; the header is never checked.
    m_boxes.requests.clear();
    // The iterator from the refused export is used again, and its row is written in full. The
    // result shows what the check is for: the two cells "1,5" and "2" come out as "1,5,2,", which
    // reads as three.
    QVERIFY(Common::CSV::exportLines(context(), iterator, "k", false, {"A,B"}));
    QCOMPARE(fileBytes(path), QByteArray("#A,B,\n1,5,2,\n"));
    QVERIFY(m_boxes.requests.isEmpty());
}

void TestCsvWriter::failures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("withIterator");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    // An empty path stands for a dismissed dialog. save() returns false, but the code is None, so
    // nothing is reported.
    QTest::newRow("cancelled") << QString() << true << int(Saver::None) << QString();
    QTest::newRow("no line iterator") << m_dir.filePath("x.csv") << false
                                      << int(Saver::NoLineIterator) << "Internal error occured!";
    // The parent folders do not exist, so opening fails and the system's own reason ends up in the
    // message.
    QTest::newRow("cannot open") << m_dir.filePath("no/such/folder/x.csv") << true
                                 << int(Saver::CannotOpen)
                                 << "Could not open file!<br>" + m_dir.filePath("no/such/folder/x.csv")
                                        + "<br><br>No such file or directory";
}

void TestCsvWriter::failures()
{
    QFETCH(QString, path);
    QFETCH(bool, withIterator);
    QFETCH(int, code);
    QFETCH(QString, message);

    RowsIterator iterator({{"1"}});
    // The saver is used directly, not through exportLines(), so that its code, path and error text
    // can be read.
    const std::shared_ptr<Saver> saver = m_creator.createSaver("k");
    if (withIterator)
        saver->setLineIterator(&iterator);
    FileDialogAnswerer answerer(path);

    QVERIFY(!saver->save());
    QCOMPARE(saver->error(), code);
    // Without an iterator, save() must give up before it asks the user for a file name.
    QCOMPARE(answerer.seen().opened, withIterator);
    QVERIFY(!QFile::exists(m_dir.filePath("x.csv")));

    // The test passes the saver's result on by hand, which also checks that its codes are the ones
    // the handler understands.
    m_errors.onSaveError(saver->error(), saver->path(), saver->errorString());
    QCOMPARE(m_boxes.requests.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(m_boxes.requests.first().text, message);
}

void TestCsvWriter::failedWriteKeepsOldFile()
{
    const QString path = m_dir.filePath("run.csv");
    QVERIFY(writeBytes(path, "the previous run\n"));
    QList<QStringList> rows;
    // A row takes 18 bytes plus the digits of its number, about 109000 bytes in total. That is far
    // above the limit of 8192, so the write fails after a part of the data has gone out.
    for (int i = 0; i < 5000; ++i)
        rows.append({QString::number(i), "123.456", "789.012"});
    RowsIterator iterator(rows);
    FileDialogAnswerer answerer(path);
    bool saved = true;
    {
        // The inner scope keeps the limit to the export alone. The result is stored outside it and
        // checked once the limit object is gone.
        FileSizeLimit fullDisk(8192);
        QVERIFY(fullDisk.isActive());
        saved = Common::CSV::exportLines(context(), iterator, "k", true, {"Time", "Force"});
    }
    QVERIFY(!saved);
    QCOMPARE(fileBytes(path), QByteArray("the previous run\n"));
    // The box names the file and the system's cause.
    QCOMPARE(m_boxes.requests.size(), 1);
    const QString prefix = QStringLiteral("The file could not be saved:<br>%1<br><br>")
                               .arg(QDir::toNativeSeparators(path));
    // The cause of the part the disk refused, not a short write's silence.
    QCOMPARE(m_boxes.requests.first().text, prefix + "File too large");
    // The pattern also matches longer names that begin with "run.csv", so a partial file left
    // beside the old one would be found.
    QCOMPARE(QDir(m_dir.path()).entryList({"run.csv*"}, QDir::Files), QStringList{"run.csv"});
}

// Formatting a long run takes time: the user names the file first.
void TestCsvWriter::dialogComesBeforeTheRowsAreFormatted()
{
    // Records how many dialogs had been opened each time a line was requested, then returns the
    // line as usual.
    class WatchedRows : public RowsIterator
    {
    public:
        explicit WatchedRows(const FileDialogAnswerer& answerer)
            : RowsIterator({{"1"}, {"2"}}), m_answerer(answerer)
        {
        }
        QStringList line(int index) override
        {
            dialogsBefore.append(m_answerer.count());
            return RowsIterator::line(index);
        }
        QList<int> dialogsBefore;

    private:
        const FileDialogAnswerer& m_answerer;
    };
    const QString path = m_dir.filePath("named.csv");
    FileDialogAnswerer answerer(path);
    // Built after the answerer, because it keeps a reference to it and reads its count during the
    // export.
    WatchedRows rows(answerer);

    QVERIFY(Common::CSV::exportLines(context(), rows, "k", true, {"A"}));
    // Both lines were requested after the one dialog. Two entries for two rows also mean that
    // line() runs once per row, even with the separator check on.
    QCOMPARE(rows.dialogsBefore, (QList<int>{1, 1}));
    QCOMPARE(fileBytes(path), QByteArray("#A;\n1;\n2;\n"));
}

void TestCsvWriter::cancelledProgressKeepsTheOldFile()
{
    const QString path = m_dir.filePath("previous.csv");
    QVERIFY(writeBytes(path, "the previous run\n"));
    QList<QStringList> rows;
    // A long table, so that the export is still running when the cancel arrives.
    for (int i = 0; i < 100000; ++i)
        rows.append({QString::number(i), "123.456"});
    RowsIterator iterator(rows);
    // A creator of its own, given instantProgress(); the fixture's m_creator is built without it.
    Common::CSV::NormalSaverCreator creator(instantProgress());
    FileDialogAnswerer answerer(path);
    ProgressDialogCanceller user;

    QVERIFY(!Common::CSV::exportLines({creator, m_errors, m_settings}, iterator, "k", true,
                                      {"Time", "Force"}));
    // Shows that the export stopped because of the cancel. Without this, a failure for another
    // reason would also return false and keep the old file.
    QVERIFY(user.cancelled());
    QCOMPARE(user.label(), QStringLiteral("Saving data to file..."));
    QCOMPARE(fileBytes(path), QByteArray("the previous run\n"));
    // Cancelling the progress is treated like dismissing the dialog: the export returns false and
    // no box appears.
    QVERIFY(m_boxes.requests.isEmpty());
    // The partial output must be gone too, with only the old file matching the pattern.
    QCOMPARE(QDir(m_dir.path()).entryList({"previous.csv*"}, QDir::Files),
             QStringList{"previous.csv"});
}

QTEST_MAIN(TestCsvWriter)
#include "tst_csvwriter.moc"
