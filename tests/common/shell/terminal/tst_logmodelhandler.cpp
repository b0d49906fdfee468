/*
 * Feeds received and sent blocks to a LogModelHandler and checks its raw and formatted models, the
 * table view, the filters and the saved files. QTest calls init() before and cleanup() after each
 * test function and each data row, so a test starts with a new handler, view and filter bar, while
 * the box handler, coder, log and temporary folder live as long as the test object. Blocks reach
 * the handler in two ways: fetch() calls onNewLog() directly with made-up times, while the tests
 * of scrolling and mode switching write to the log and wait until the running handler has picked
 * the entries up. Saving tests answer the file dialog with a path in the temporary folder and then
 * read that file back from disk.
 */
#include "common/communication/coders/MultiCoder.h"
#include "common/communication/log/Logger.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "common/data/csv/ISettings.h"
#include "common/data/files/FileUtilFactory.h"
#include "common/data/filters/FilterOperators.h"
#include "common/data/filters/FilterWidget.h"
#include "common/data/filters/StringFilter.h"
#include "common/shell/messages/AbstractMessageBoxHandler.h"
#include "common/shell/messages/MessageBoxRequest.h"
#include "common/shell/messages/MessageBoxesAggregated.h"
#include "common/shell/terminal/LogModelHandler.h"
#include "common/shell/terminal/LogTableRecord.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/common/data/files/FileSizeLimit.h"
#include "tests/support/InstalledLanguage.h"
#include "tests/support/TimeFactor.h"

#include <QBrush>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using Common::LogModelHandler;
using Common::Communication::LogRecord;

namespace {

// Answers every box at once and keeps the texts shown.
class SilentBoxes : public Common::AbstractMessageBoxHandler
{
public:
    bool show(const Common::MessageBoxRequest& request) override
    {
        shown << request.text;
        return true;
    }
    bool ask(const Common::MessageBoxRequest& request) override
    {
        shown << request.text;
        return true;
    }

    QStringList shown;
};

// One log entry without its date and time, which record() adds. Tests can then list their input as
// plain braces, such as {true, "COM1", "1\r\n"} for a received line.
struct Block
{
    // True shows as IN and is written by the raw save; false shows as OUT and is left out of it.
    bool incoming;
    QString interface;
    QByteArray data;
};

// Allocates a new filter on each call. The tests pass it straight to setColumnFilter() and keep no
// pointer to it.
Common::Filters::IFilter* equals(const QString& text)
{
    return new Common::Filters::StringFilter(int(Common::Filters::TextOperator::Equal), text);
}

Common::Filters::IFilter* containing(const QString& text)
{
    return new Common::Filters::StringFilter(int(Common::Filters::TextOperator::Contains), text);
}

// The date is fixed at 12 December 2026, so the expected cells and export lines can be written out
// as constants.
LogRecord record(const Block& block, const QTime& time)
{
    return {block.incoming, block.interface, QDate(2026, 12, 12), time, block.data};
}

// Reads column 4 through rowCount() and index(), so rows hidden by a column filter are missing
// from the result. recordCount() and recordAt() are the calls that look past the filter.
QStringList messages(const Common::CustomTableLogModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.data(model.index(row, 4)).toString();
    return texts;
}

} // namespace

// Lets QTest hold block lists as values of a data column. The macro has to stand at global scope,
// outside the unnamed namespace that declares Block.
Q_DECLARE_METATYPE(QList<Block>)

// The handler over a real log, coder, CSV settings and files, with its view
// and filter bar, fetching every few milliseconds.
class TestLogModelHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formattedRows_data();
    void formattedRows();
    void cellsAsShown();
    void datesReadInTheProgramsLanguage();
    void eachModelKeepsTheNewest();
    void viewFollowsOnlyAtTheBottom();
    void formatModeSwitchesModels();
    void hiddenColumnsAndFilters();
    void formattedExportWritesTheShownRows();
    void formattedExportReadsBackAsShown();
    void rawSaveKeepsReceivedBytesOnly();
    void rawSaveOnAFullDiskSaysSoAndKeepsTheOldFile();

private:
    // Calls onNewLog() in the same thread, so the models are up to date on return and the test
    // needs no waiting.
    void fetch(const QList<Block>& blocks);

    QTemporaryDir m_dir;
    // Shared by all tests, so texts from an earlier test stay in its list until someone clears it.
    SilentBoxes m_boxHandler;
    Common::MessageBoxesAggregated* m_messages = nullptr;
    Common::CsvControllerDeps* m_csv = nullptr;
    Common::FileUtilFactory* m_files = nullptr;
    Common::Communication::Encoding::MultiCoder m_coder;
    // Keeps its address over the whole run; init() hands that same address to each new handler.
    Common::Communication::Logger m_log;
    QTableView* m_view = nullptr;
    Common::Filters::FilterWidget* m_filters = nullptr;
    LogModelHandler* m_handler = nullptr;
    // Time of the last block given by fetch(). init() sets it back to 10:20:30.040, so the first
    // block of a test carries 10:20:30.041 and the third 10:20:30.043.
    QTime m_clock;
};

void TestLogModelHandler::initTestCase()
{
    // Test mode points QStandardPaths at separate test folders, so the user's own files stay
    // untouched. It has to be set before other code asks for a location.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_coder.setCurrentCoder(Common::Communication::Encoding::MultiCoder::Device);
}

// Builds from the bottom up, because the later objects take references to the earlier ones. The
// log, view and filter bar are connected before start(), so fetching begins with everything in
// place.
void TestLogModelHandler::init()
{
    m_messages = new Common::MessageBoxesAggregated(m_boxHandler);
    m_csv = new Common::CsvControllerDeps(m_boxHandler);
    m_files = new Common::FileUtilFactory(*m_messages);
    m_handler = new LogModelHandler(m_coder, *m_csv, *m_files, nullptr, 5);
    m_handler->setLogFetcher(&m_log);
    // Has no parent, so cleanup() must delete it. The fixed size matters to the scrolling test,
    // which needs 100 rows to be taller than the view.
    m_view = new QTableView;
    m_view->resize(600, 300);
    m_filters = new Common::Filters::FilterWidget;
    m_handler->setTableView(m_view);
    m_handler->setFilterWidget(m_filters);
    m_handler->start();
    m_clock = QTime(10, 20, 30, 40);
}

// The handler goes first, since it was given the view, the filter bar, the file utilities and the
// CSV settings. The file utilities go before the message boxes they were built on.
void TestLogModelHandler::cleanup()
{
    delete m_handler;
    delete m_view;
    delete m_filters;
    delete m_files;
    delete m_csv;
    delete m_messages;
}

void TestLogModelHandler::fetch(const QList<Block>& blocks)
{
    for (const Block& block : blocks) {
        // The clock moves before the block is handed over, so after the loop m_clock equals the
        // time of the last block. formattedRows() relies on this.
        m_clock = m_clock.addMSecs(1);
        m_handler->onNewLog(record(block, m_clock));
    }
}

// Each row pairs the incoming blocks with the message texts expected in the formatted model. A
// formatted row ends after CR LF, and an open line is continued only by a block of the same
// direction and interface.
void TestLogModelHandler::formattedRows_data()
{
    QTest::addColumn<QList<Block>>("blocks");
    QTest::addColumn<QStringList>("formatted");

    const QString port = "pts/3 (9600)";
    // The first block closes "12.3" and leaves "45" open; the second adds ".6" and its line end,
    // which gives "45.6" as one row.
    QTest::newRow("a line over two blocks")
        << QList<Block>{{true, port, "12.3\r\n45"}, {true, port, ".6\r\n"}}
        << QStringList{"12.3<CR><LF>", "45.6<CR><LF>"};
    // The sent block closes the received "ab" for good: the later "c" starts a row of its own,
    // although its direction and interface match those of "ab".
    QTest::newRow("a sent block does not join an open line")
        << QList<Block>{{true, port, "ab"}, {false, port, "SJ\r\n"}, {true, port, "c\r\n"}}
        << QStringList{"ab", "SJ<CR><LF>", "c<CR><LF>"};
    QTest::newRow("another interface does not join")
        << QList<Block>{{true, port, "ab"}, {true, "LAN (1,2)", "c\r\n"}}
        << QStringList{"ab", "c<CR><LF>"};
    QTest::newRow("CR LF alone") << QList<Block>{{true, port, "\r\n"}} << QStringList{"<CR><LF>"};
    QTest::newRow("many lines in one block")
        << QList<Block>{{false, port, "A\r\nB\r\nC"}} << QStringList{"A<CR><LF>", "B<CR><LF>", "C"};
    // A row holds at most 4096 bytes. The 3000 x take 1096 of the y to fill it, the other 1904 y
    // start the next row, and the z still joins that one.
    QTest::newRow("a line that never ends is cut")
        << QList<Block>{{true, port, QByteArray(3000, 'x')}, {true, port, QByteArray(3000, 'y')},
                        {true, port, "z"}}
        << QStringList{QString(3000, 'x') + QString(1096, 'y'), QString(1904, 'y') + "z"};
}

void TestLogModelHandler::formattedRows()
{
    QFETCH(QList<Block>, blocks);
    QFETCH(QStringList, formatted);

    fetch(blocks);

    QCOMPARE(messages(m_handler->formattedModel()), formatted);
    // The raw model neither joins nor splits, so it has one row for each block whatever the
    // formatted model makes of them.
    QCOMPARE(m_handler->rawModel().rowCount(), blocks.size());
    // A joined line carries the time of its last block.
    auto& model = m_handler->formattedModel();
    // recordAt() returns a base pointer; the cast is valid because the log models hold
    // LogTableRecord objects.
    const auto* last = static_cast<const Common::LogTableRecord*>(model.recordAt(model.recordCount() - 1));
    QCOMPARE(last->time(), m_clock);
}

// Pins the column order that other tests use by number: 0 direction, 1 interface, 2 date, 3 time,
// 4 message.
void TestLogModelHandler::cellsAsShown()
{
    fetch({{true, "COM1", "1\r\n"}, {false, "COM1", "SJ\r\n"}});
    auto& model = m_handler->rawModel();
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("IN"));
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("OUT"));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("COM1"));
    QCOMPARE(model.data(model.index(0, 2)).toDate(), QDate(2026, 12, 12));
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("10:20:30.041"));
    QCOMPARE(model.data(model.index(0, Qt::BackgroundRole)), QVariant());
    // Received rows have the darker grey, 192, and sent rows the lighter one, 208.
    QCOMPARE(model.data(model.index(0, 4), Qt::BackgroundRole).value<QBrush>().color(), QColor(192, 192, 192));
    QCOMPARE(model.data(model.index(1, 2), Qt::BackgroundRole).value<QBrush>().color(), QColor(208, 208, 208));
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Message"));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("IN/OUT"));
}

// The date cell holds a QDate, and the view's delegate turns it into text. A language change
// therefore shows after retranslate() without the records being touched.
void TestLogModelHandler::datesReadInTheProgramsLanguage()
{
    fetch({{true, "COM1", "1\r\n"}});
    const QModelIndex date = m_view->model()->index(0, 2);
    // Fetched once and used across both retranslate() calls, so the test counts on the view
    // keeping this delegate.
    auto* delegate = qobject_cast<QStyledItemDelegate*>(m_view->itemDelegate());
    QVERIFY(delegate);
    // A lambda, so each comparison formats the date anew in the language set at that moment.
    const auto shown = [&] { return delegate->displayText(date.data(), m_view->locale()); };
    // The C locale of the system would read "12 Dec 2026".
    QCOMPARE(shown(), QStringLiteral("12/12/2026"));
    {
        // The language holds only inside this block; the retranslate() after it has to bring the
        // English form back.
        InstalledLanguage polish(QStringLiteral("pl"));
        QVERIFY(polish.loaded());
        m_handler->retranslate();
        QCOMPARE(shown(), QStringLiteral("12.12.2026"));
    }
    m_handler->retranslate();
    QCOMPARE(shown(), QStringLiteral("12/12/2026"));
    // The model and the files exported from it keep the date itself.
    QCOMPARE(date.data().toDate(), QDate(2026, 12, 12));
}

void TestLogModelHandler::eachModelKeepsTheNewest()
{
    // The filter matches none of the records. This separates the two counts: recordCount() must
    // still reach the limit while rowCount() stays 0.
    m_handler->rawModel().setColumnFilter(4, containing("keep"));
    // One record more than the limit of 3000. Number 0 is dropped, so the oldest one left is
    // "1\r\n".
    for (int i = 0; i < 3001; ++i)
        m_handler->onNewLog(record({true, "COM1", QByteArray::number(i) + "\r\n"}, m_clock));
    auto& raw = m_handler->rawModel();
    QCOMPARE(raw.recordCount(), 3000);
    QCOMPARE(static_cast<const Common::LogTableRecord*>(raw.recordAt(0))->data(), QByteArray("1\r\n"));
    QCOMPARE(raw.rowCount(), 0);
    QCOMPARE(m_handler->formattedModel().recordCount(), 3000);
}

void TestLogModelHandler::viewFollowsOnlyAtTheBottom()
{
    m_view->show();
    // The scroll bar gets its real range only once the view is laid out on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    for (int i = 0; i < 100; ++i)
        m_log.received("COM1", QDateTime::currentDateTime(), "line\r\n");
    QTRY_COMPARE(m_handler->formattedModel().rowCount(), 100);
    QScrollBar* bar = m_view->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());

    // Moves away from the bottom, as a user does when reading older lines. New rows must leave
    // this position alone.
    bar->setValue(10);
    for (int i = 0; i < 50; ++i)
        m_log.received("COM1", QDateTime::currentDateTime(), "more\r\n");
    QTRY_COMPARE(m_handler->formattedModel().rowCount(), 150);
    // Comparing at once could pass before a late scroll had run, so the test gives it time to
    // happen.
    QTest::qWait(TestSupport::scaledMs(20));
    QCOMPARE(bar->value(), 10);

    bar->setValue(bar->maximum());
    m_log.sent("COM1", QDateTime::currentDateTime(), "SJ\r\n");
    QTRY_COMPARE(m_handler->formattedModel().rowCount(), 151);
    // Waits, because the scroll to the bottom may come after the row has been counted.
    QTRY_COMPARE(bar->value(), bar->maximum());
}

void TestLogModelHandler::formatModeSwitchesModels()
{
    QCOMPARE(m_view->model(), &m_handler->formattedModel());
    m_log.received("COM1", QDateTime::currentDateTime(), "a");
    m_log.received("COM1", QDateTime::currentDateTime(), "b\r\n");
    // Two raw rows against one formatted row, "ab<CR><LF>", let the row count tell which model the
    // view shows. Both models are filled whatever the mode, so switching loses nothing.
    QTRY_COMPARE(m_handler->rawModel().rowCount(), 2);
    m_handler->setFormatMode(false);
    QCOMPARE(m_view->model(), &m_handler->rawModel());
    QCOMPARE(m_view->model()->rowCount(), 2);
    m_handler->setFormatMode(true);
    QCOMPARE(m_view->model()->rowCount(), 1);
    m_handler->clearLogs();
    // Clearing empties both models, not just the one on display; the sum is 0 only when both
    // counts are.
    QCOMPARE(m_handler->rawModel().recordCount() + m_handler->formattedModel().recordCount(), 0);
}

void TestLogModelHandler::hiddenColumnsAndFilters()
{
    fetch({{true, "COM1", "keep\r\n"}, {false, "COM1", "drop\r\n"}});
    // The table shows exactly the columns the bar holds as shown.
    m_view->setColumnHidden(1, true);
    m_handler->onVisiblityChanged();
    // Checks that the view and the bar agree on each of the five columns, not that column 1 stays
    // hidden.
    for (int column = 0; column < 5; ++column)
        QCOMPARE(m_view->isColumnHidden(column), !m_filters->columnStates().contains(column));

    m_handler->formattedModel().setColumnFilter(0, equals("IN"));
    QCOMPARE(messages(m_handler->formattedModel()), QStringList{"keep<CR><LF>"});
}

void TestLogModelHandler::formattedExportWritesTheShownRows()
{
    fetch({{true, "COM1", "12.5\r\n"}, {false, "COM1", "SJ\r\n"}, {true, "COM1", "13\r\n"}});
    // Only received rows shown: the export holds exactly those, numbered from 0.
    m_handler->formattedModel().setColumnFilter(0, equals("IN"));
    const QString path = m_dir.filePath("formatted.csv");
    {
        FileDialogAnswerer answerer(path);
        m_handler->saveFormatted();
        QCOMPARE(answerer.count(), 1);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Taken from the settings, so the expected lines follow whichever separator is set.
    const QString separator = m_csv->csvSettings().columnSeparator();
    // Puts a separator after each cell, the last one included, as the export does.
    const auto line = [&](const QStringList& cells) {
        QString text;
        for (const QString& cell : cells)
            text += cell + separator;
        return text;
    };
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // Trimming both sides keeps a carriage return at the line end, or a separator that is white
    // space, out of the comparison.
    QCOMPARE(lines.at(0).trimmed(), line({"0", "IN", "COM1", "2026-12-12", "10:20:30.041", "12.5<CR><LF>"}).trimmed());
    // The hidden sent row leaves no gap in the numbering: this is the third block, with time .043,
    // but its number is 1.
    QCOMPARE(lines.at(1).trimmed(), line({"1", "IN", "COM1", "2026-12-12", "10:20:30.043", "13<CR><LF>"}).trimmed());
    // The folder is remembered, not the file name.
    QCOMPARE(QSettings().value("SavedFilePaths/TerminalLogsFormatted").toString(), m_dir.path());
}

// Interface texts and commands hold separators and quotes; a spreadsheet's
// reader (Python's csv module) must get back the table the user sees, with
// each separator the settings offer. One reader reads every file: Python
// starts slowly on a busy machine.
void TestLogModelHandler::formattedExportReadsBackAsShown()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QVERIFY2(!python.isEmpty(), "python3 reads the files back");

    // Between them the cells contain each of the four separators as well as quotes, so no choice
    // of separator avoids the need for quoting.
    fetch({{false, "ttyS0 (,115200)", "SetStep(A,1,1,120,D,P,40)\r\n"},
           {true, "ttyS0 (,115200)", "12,5;7|\"x\"\r\n"},
           {true, "tcp \"a\";b|c", "\t\"\"\r\n"},
           {false, "COM1", "plain\r\n"}});
    const auto& model = m_handler->formattedModel();
    QList<QStringList> shown;
    for (int row = 0; row < model.rowCount(); ++row) {
        // The export puts the row number in front, so the expected table does the same.
        QStringList cells{QString::number(row)};
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.data(model.index(row, column)).toString();
        shown << cells;
    }
    QCOMPARE(shown.size(), 4);

    const QStringList separators{",", ";", "\t", "|"};
    QStringList arguments{QStringLiteral("-c"),
                          QStringLiteral("import csv, json, sys\n"
                                         "tables = []\n"
                                         "for path, separator in zip(sys.argv[1::2], sys.argv[2::2]):\n"
                                         "    with open(path, newline='', encoding='utf-8') as f:\n"
                                         "        tables.append(list(csv.reader(f, delimiter=separator,"
                                         " strict=True)))\n"
                                         "print(json.dumps(tables))")};
    for (const QString& separator : separators) {
        m_csv->csvSettings().setColumnSeparator({false, separator});
        // Names the file by the separator's character code, such as log-44.csv for the comma,
        // because a tab or a bar is no good in a file name.
        const QString path = m_dir.filePath(QStringLiteral("log-%1.csv").arg(separator.at(0).unicode()));
        FileDialogAnswerer answerer(path);
        m_handler->saveFormatted();
        QCOMPARE(answerer.count(), 1);
        arguments << path << separator;
    }
    QProcess reader;
    reader.start(python, arguments);
    QVERIFY(reader.waitForFinished(TestSupport::scaledMs(30000)));
    QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
    const QJsonArray tables = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    QCOMPARE(tables.size(), separators.size());
    // Tables come back in the order of the arguments, so the index also names the separator in the
    // failure message.
    for (int file = 0; file < tables.size(); ++file) {
        QList<QStringList> readBack;
        for (const QJsonValue& row : tables.at(file).toArray()) {
            QStringList cells;
            for (const QJsonValue& cell : row.toArray())
                cells << cell.toString();
            // Every line ends with the separator: the reader sees one empty cell more.
            QCOMPARE(cells.value(cells.size() - 1, QStringLiteral("missing")), QString());
            cells.removeLast();
            readBack << cells;
        }
        QVERIFY2(readBack == shown, qPrintable("separator " + separators.at(file)));
    }
}

void TestLogModelHandler::rawSaveKeepsReceivedBytesOnly()
{
    // The length is given because the bytes are not text. The literal is split after \xff, since
    // the "a" would otherwise be read as another hex digit.
    fetch({{true, "COM1", QByteArray("\x01\xff" "a\r", 4)}, {false, "COM1", "SJ\r\n"},
           {true, "COM1", "\nb"}});
    // Hides the received rows, and yet their bytes must be saved: the raw save ignores the filter.
    m_handler->rawModel().setColumnFilter(0, equals("OUT"));
    const QString path = m_dir.filePath("raw.txt");
    {
        FileDialogAnswerer answerer(path);
        m_handler->saveRaw();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The 4 and 2 received bytes follow each other with nothing between them, so a CR LF cut in
    // two by the blocks is whole again.
    QCOMPARE(file.readAll(), QByteArray("\x01\xff" "a\r\nb", 6));

    m_handler->clearLogs();
    // With only sent data in the log, the save still replaces the earlier file, now with an empty
    // one.
    fetch({{false, "COM1", "SJ\r\n"}});
    {
        FileDialogAnswerer answerer(path);
        m_handler->saveRaw();
    }
    QFile empty(path);
    QVERIFY(empty.open(QIODevice::ReadOnly));
    QVERIFY(empty.readAll().isEmpty());
}

void TestLogModelHandler::rawSaveOnAFullDiskSaysSoAndKeepsTheOldFile()
{
    // 65536 bytes, far over the 4096 allowed below, so the write must fail.
    fetch({{true, "COM1", QByteArray(64 * 1024, 'r')}});
    const QString path = m_dir.filePath("old raw.txt");
    {
        // The inner block closes the file, so the old text is on disk before the save starts.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old log");
    }
    // The list outlives single tests; without clearing it the count of one box below could be off.
    m_boxHandler.shown.clear();
    {
        FileDialogAnswerer answerer(path);
        // Holds only for this block, so the limit is gone before the file is read back.
        FileSizeLimit fullDisk(4096);
        QVERIFY(fullDisk.isActive());
        m_handler->saveRaw();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A failed save must leave the earlier content whole, neither cut short nor mixed with new
    // bytes.
    QCOMPARE(file.readAll(), QByteArray("the old log"));
    QCOMPARE(m_boxHandler.shown.size(), 1);
    const QString& box = m_boxHandler.shown.first();
    QVERIFY2(box.startsWith("The file could not be saved:") && box.contains(path)
                 && box.contains("File too large"),
             qPrintable(box));
}

// Creates the application object and runs the slots. The moc output is included below because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestLogModelHandler)
#include "tst_logmodelhandler.moc"
