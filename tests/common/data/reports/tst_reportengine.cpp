/*
 * Prints small templates to PDF and reads the files back to check page breaks, columns, optional
 * sections, pictures and what is left on disk after a failure or a cancel. A test writes its
 * template through load(), adds rows and variables to the engine's data manager, and then prints
 * directly or works through the preview dialog. The layouts use round heights so that the expected
 * page counts can be worked out by hand. Tests of failed writes compare the whole folder listing,
 * which is why init() creates a new folder for each test and why template.xml appears in the
 * expected lists. Settings are redirected once, before the first test.
 */
#include "common/data/files/IFileProgress.h"
#include "common/data/reports/ReportEngine.h"
#include "common/data/reports/ReportPageView.h"
#include "common/data/reports/ReportPreviewDialog.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/common/data/files/FileSizeLimit.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/common/data/files/ProgressDialogCanceller.h"
#include "tests/support/PdfProbe.h"

#include <QAction>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>

using namespace Common::Reports;

namespace {

// A page 1000 tall: header and footer 100 each leave a body of 800, the
// report header takes 100 of the first page, the data header 100 of each
// page, and rows are 50: 12 rows fit the first page, 14 each further page.
const QByteArray kLayout = R"(<report>
  <page width="1000" height="1000" left="0" top="0" right="0" bottom="0"/>
  <band kind="pageHeader" height="100"><text width="1000" height="100">Head $V{Header}</text></band>
  <band kind="pageFooter" height="100"><text width="1000" height="100">Page $P{page}</text></band>
  <band kind="reportHeader" height="100"><text width="1000" height="100">Title $V{Title} [$V{title}]</text></band>
  <band kind="dataHeader" source="rows" height="100"><text width="1000" height="100">COLUMNS</text></band>
  <band kind="data" source="ROWS" height="50"><text width="1000" height="50">$D{time} $D{Force}</text></band>
  <band kind="reportFooter" height="100"><text width="1000" height="100">END</text></band>
</report>)";

// Ten rows in three columns share one page 4, 4 and 2.
const QByteArray kColumns = R"(<report>
  <page width="1500" height="1000" left="0" top="0" right="0" bottom="0"/>
  <band kind="data" source="rows" columns="3" height="50"><text width="400" height="50">$D{Time}</text></band>
</report>)";

// The report's sections hold values the user may leave unprinted: the body
// of 900 holds 18 rows, or 16 below the introduction.
const QByteArray kSections = R"(<report>
  <page width="1000" height="1000" left="0" top="0" right="0" bottom="0"/>
  <band kind="pageFooter" height="100"><text width="1000" height="100">Page $P{page}</text></band>
  <band kind="reportHeader" height="100"><text width="1000" height="50">$V{Introduction}</text></band>
  <band kind="data" source="rows" height="50"><text width="1000" height="50">$D{time}</text></band>
  <band kind="reportFooter" height="100"><text width="1000" height="50">$V{Summary}</text></band>
</report>)";

// The band is repeated per row of its source, so a source with one row prints the label and the
// picture and an empty one prints neither. The source is "show pic" here and "SHOW Pic" in the
// tests, which relies on source names matching whatever the case.
const QByteArray kPicture = R"(<report>
  <band kind="data" source="show pic" height="1000">
    <text width="1000" height="60">$V{VARIABLE_NAME_Pic}</text>
    <image y="100" width="1760" height="900" variable="Pic"/>
  </band>
</report>)";

// Rows "v<i>" and "f<i>"; the user-role headers name the columns, the
// display headers do not.
QStandardItemModel* rowsModel(int rows, QObject* parent)
{
    // With a parent the model is deleted along with it; with a null parent the caller has to
    // delete it or hand it to a manager that owns it.
    auto* model = new QStandardItemModel(rows, 2, parent);
    model->setHeaderData(0, Qt::Horizontal, QStringLiteral("Time"), Qt::UserRole);
    model->setHeaderData(1, Qt::Horizontal, QStringLiteral("Force"), Qt::UserRole);
    model->setHeaderData(0, Qt::Horizontal, QStringLiteral("t"));
    model->setHeaderData(1, Qt::Horizontal, QStringLiteral("f"));
    for (int r = 0; r < rows; ++r) {
        model->setData(model->index(r, 0), QStringLiteral("v%1").arg(r));
        model->setData(model->index(r, 1), QStringLiteral("f%1").arg(r));
    }
    return model;
}

// The force plot as the window shows it at its default size (435 x 514):
// a grid, labelled axes and a noisy curve of a few thousand samples.
QImage plotPicture()
{
    QImage picture(435, 514, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
    for (int x = 50; x < 430; x += 60)
        painter.drawLine(x, 10, x, 480);
    for (int y = 30; y < 480; y += 50)
        painter.drawLine(50, y, 430, y);
    painter.setPen(Qt::black);
    // The minutes and seconds are padded to two digits: i = 1 gives 00:05 and i = 6 gives 00:30.
    for (int i = 0; i < 7; ++i)
        painter.drawText(35 + i * 60, 500, QStringLiteral("00:%1").arg(i * 5, 2, 10, QLatin1Char('0')));
    for (int i = 0; i < 10; ++i)
        painter.drawText(5, 480 - i * 50, QString::number(i * 50));
    QPainterPath curve;
    curve.moveTo(50, 480);
    unsigned noise = 12345;
    for (int i = 1; i < 3000; ++i) {
        // Unsigned arithmetic wraps round by definition, so the sequence is the same on each run
        // and the picture does not vary. The noise also keeps the picture from compressing well,
        // which the check for a block above 32 KiB depends on.
        noise = noise * 1103515245u + 12345u;
        const double wave = std::sin(i / 1000.0);
        // Stays within the picture: x ends at 50 + 2999 * 0.125, about 425, and y lies between 480
        // and 480 - 420 - 29 = 31. The upper bits of the noise are used because the low bits of
        // such a generator repeat quickly.
        curve.lineTo(50 + i * 0.125, 480 - 420 * wave * wave - double((noise >> 16) % 30));
    }
    painter.setPen(QPen(Qt::blue, 1));
    painter.drawPath(curve);
    return picture;
}

// Looks at what has reached the files open in a folder at each step of the
// progress, and cancels at a row when asked.
class DiskWatchingProgress : public Common::IFileProgress
{
public:
    DiskWatchingProgress(const QString& folder, qint64 cancelAtRow)
        : m_folder(folder)
        , m_cancelAtRow(cancelAtRow)
    {
    }

    void start(qint64 total) override { m_total = total; }
    bool advance(qint64 done) override
    {
        m_rows = done;
        // The file being written may have no name yet: its open descriptor
        // shows it.
        qint64 bytes = 0;
        // On Linux each entry here is a link to something this process has open, so adding up
        // those that point into the folder gives the bytes written so far. Without /proc the sum
        // would stay 0.
        for (const QFileInfo& open : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files)) {
            if (open.symLinkTarget().startsWith(m_folder))
                bytes += open.size();
        }
        // Keeps the peak, because the file is no longer open once the print is over and its size
        // could not be found this way.
        m_mostOnDisk = std::max(m_mostOnDisk, bytes);
        // Returning false asks the writer to stop. With a limit of 1500, row 1499 still goes on
        // and 1500 stops; a limit of 0 never stops.
        return m_cancelAtRow <= 0 || done < m_cancelAtRow;
    }
    void finish() override { ++m_finished; }

    qint64 total() const { return m_total; }
    qint64 rows() const { return m_rows; }
    qint64 mostOnDisk() const { return m_mostOnDisk; }
    int finished() const { return m_finished; }

private:
    QString m_folder;
    qint64 m_cancelAtRow;
    // Starts at -1 so that a start() that was never called differs from a report with no rows.
    qint64 m_total = -1;
    qint64 m_rows = 0;
    qint64 m_mostOnDisk = 0;
    int m_finished = 0;
};

// An unreadable file gives a marker instead of an empty array, so a missing file cannot pass for
// an empty one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString lineWith(const QString& text, const QString& word)
{
    // The word boundaries keep v1 from matching inside v10. The word goes into the pattern
    // unescaped, so it must not contain characters special to regular expressions.
    const QRegularExpression pattern(QStringLiteral("\\b%1\\b").arg(word));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.contains(pattern))
            return line;
    }
    return QString();
}

} // namespace

class TestReportEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pagesAndRepeatedHeader_data();
    void pagesAndRepeatedHeader();
    void rowsInColumns();
    void unprintedSectionsTakeNoRoom_data();
    void unprintedSectionsTakeNoRoom();
    void pictureSection_data();
    void pictureSection();
    void templateThatDoesNotLoad_data();
    void templateThatDoesNotLoad();
    void failedWriteIsNotPrinted_data();
    void failedWriteIsNotPrinted();
    void writeCutShortKeepsOldFile_data();
    void writeCutShortKeepsOldFile();
    void previewPageCountFollowsTurnsAndScrolling();
    void aModelThatGoesLeavesNoRows();
    void tenThousandRows();
    void longReportGoesToDiskAsItIsDrawn_data();
    void longReportGoesToDiskAsItIsDrawn();
    void printFromPreviewCancelledKeepsOldFile();
    void longPreviewCancelledCloses();
    void printToPdfStartsInTheResultsFolder_data();
    void printToPdfStartsInTheResultsFolder();

private:
    bool load(ReportEngine& engine, const QByteArray& xml);

    // Belongs to the whole run, while m_dir is replaced before each test: the redirected settings
    // have to stay valid for all of them.
    QTemporaryDir m_settings;
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestReportEngine::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // Done before any test runs, because the preview remembers the last results folder in
    // QSettings and would otherwise read and change the user's own settings.
    isolateSettings(m_settings.path());
}

void TestReportEngine::init()
{
    m_dir.reset(new QTemporaryDir());
    QVERIFY(m_dir->isValid());
}

// Writes the template into the test's folder under a fixed name, so a second call replaces the
// first template. A short write returns false, and closing before the load makes sure the engine
// reads the complete text.
bool TestReportEngine::load(ReportEngine& engine, const QByteArray& xml)
{
    const QString path = m_dir->filePath(QStringLiteral("template.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
        return false;
    file.close();
    return engine.loadFromFile(path);
}

void TestReportEngine::pagesAndRepeatedHeader_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("pagesWithColumns");
    QTest::newRow("no rows: no data header") << 0 << 1 << QList<int>{};
    QTest::newRow("one row") << 1 << 1 << QList<int>{1};
    // Ten rows take 500 of the 600 left on the first page, so the footer of 100 just fits. Eleven
    // take 550, and the footer moves to a second page that has no rows and therefore no data
    // header.
    QTest::newRow("footer still fits") << 10 << 1 << QList<int>{1};
    QTest::newRow("last rows push the footer") << 11 << 2 << QList<int>{1};
    QTest::newRow("full first page") << 12 << 2 << QList<int>{1};
    QTest::newRow("second page") << 13 << 2 << QList<int>{1, 2};
    // The rows split into 12, 14 and 4, and the data header is repeated on each of the three
    // pages.
    QTest::newRow("three pages") << 30 << 3 << QList<int>{1, 2, 3};
}

void TestReportEngine::pagesAndRepeatedHeader()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    QFETCH(QList<int>, pagesWithColumns);
    ReportEngine engine;
    QVERIFY(load(engine, kLayout));
    // The template says "rows" and "ROWS" and the test adds "Rows": all three must mean the same
    // source. The false leaves ownership with the engine as the model's QObject parent.
    engine.dataManager()->addModel(QStringLiteral("Rows"), rowsModel(rows, &engine), false);
    engine.dataManager()->setReportVariable(QStringLiteral("Title"), QStringLiteral("Run 7"));
    engine.dataManager()->setReportVariable(QStringLiteral("Header"), QStringLiteral("Lab"));
    QSignalSpy printed(&engine, &ReportEngine::printedToPDF);
    const QString pdf = m_dir->filePath(QStringLiteral("out.pdf"));

    QVERIFY(engine.printToPdf(pdf));
    QCOMPARE(printed.count(), 1);
    QCOMPARE(printed.at(0).at(0).toString(), pdf);
    QCOMPARE(PdfProbe::pages(pdf), pages);

    QList<int> seenColumns;
    QStringList seenRows;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfProbe::text(pdf, page);
        QVERIFY2(text.contains(QStringLiteral("Head Lab")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Page %1").arg(page)));
        // The empty brackets show that variables are matched by case: the template also asks for
        // "title", which is not set and prints as nothing. The title belongs to the first page
        // only, the report footer to the last.
        QCOMPARE(text.contains(QStringLiteral("Title Run 7 []")), page == 1);
        QCOMPARE(text.contains(QStringLiteral("END")), page == pages);
        if (text.contains(QStringLiteral("COLUMNS")))
            seenColumns << page;
        const auto found = QRegularExpression(QStringLiteral("\\b(v\\d+) (f\\d+)\\b")).globalMatch(text);
        for (auto it = found; it.hasNext();) {
            const auto match = it.next();
            // Dropping the first letter leaves the row number, so v12 must stand beside f12: both
            // columns have to come from the same row.
            QCOMPARE(match.captured(2).mid(1), match.captured(1).mid(1));
            seenRows << match.captured(1);
        }
    }
    QCOMPARE(seenColumns, pagesWithColumns);
    QStringList expected;
    for (int r = 0; r < rows; ++r)
        expected << QStringLiteral("v%1").arg(r);
    // Rows are collected page by page, so this one comparison catches rows lost, doubled or out of
    // order at a page break.
    QCOMPARE(seenRows, expected);
}

void TestReportEngine::rowsInColumns()
{
    ReportEngine engine;
    QVERIFY(load(engine, kColumns));
    engine.dataManager()->addModel(QStringLiteral("rows"), rowsModel(10, &engine), false);
    const QString pdf = m_dir->filePath(QStringLiteral("columns.pdf"));
    QVERIFY(engine.printToPdf(pdf));
    const QString text = PdfProbe::text(pdf);

    // Down the first column, then the next.
    QCOMPARE(PdfProbe::pages(pdf), 1);
    // Ten rows in three columns need four lines, so the columns start at v0, v4 and v8 and the
    // first line reads across them.
    QVERIFY2(lineWith(text, "v0").contains(QRegularExpression("v0\\s+v4\\s+v8")), qPrintable(text));
    QVERIFY(lineWith(text, "v1").contains(QRegularExpression("v1\\s+v5\\s+v9")));
    // The last line ends after v7, because the third column holds only v8 and v9. The end anchor
    // makes sure nothing follows.
    QVERIFY(lineWith(text, "v3").contains(QRegularExpression("v3\\s+v7\\s*$")));
}

void TestReportEngine::unprintedSectionsTakeNoRoom_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("introduction");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<int>("pages");
    // Eighteen rows of 50 fill the body of 900 exactly. A report footer that still took up its 100
    // would start a second page with nothing on it.
    QTest::newRow("full page, no summary: no page of only a footer") << 18 << "" << "" << 1;
    QTest::newRow("full page, summary: its own page") << 18 << "" << "In short" << 2;
    QTest::newRow("no introduction: its room holds rows") << 17 << "" << "" << 1;
    // The introduction takes 100, which leaves 800 for 16 rows, so the 17th goes to a second page.
    // Without it the 17 rows take 850 and fit.
    QTest::newRow("introduction: the last row moves on") << 17 << "Intro" << "" << 2;
}

void TestReportEngine::unprintedSectionsTakeNoRoom()
{
    QFETCH(int, rows);
    QFETCH(QString, introduction);
    QFETCH(QString, summary);
    QFETCH(int, pages);
    ReportEngine engine;
    QVERIFY(load(engine, kSections));
    engine.dataManager()->addModel(QStringLiteral("rows"), rowsModel(rows, &engine), false);
    // Empty means that the variable is not set at all, which is how an unprinted section reaches
    // the engine here.
    if (!introduction.isEmpty())
        engine.dataManager()->setReportVariable(QStringLiteral("Introduction"), introduction);
    if (!summary.isEmpty())
        engine.dataManager()->setReportVariable(QStringLiteral("Summary"), summary);
    const QString pdf = m_dir->filePath(QStringLiteral("sections.pdf"));

    QVERIFY(engine.printToPdf(pdf));
    QCOMPARE(PdfProbe::pages(pdf), pages);
    const QString last = PdfProbe::text(pdf, pages);
    // Every page shows a row or the summary, not the page footer alone.
    if (summary.isEmpty())
        QVERIFY2(last.contains(QStringLiteral("v%1").arg(rows - 1)), qPrintable(last));
    else
        QVERIFY2(last.contains(summary), qPrintable(last));
}

void TestReportEngine::pictureSection_data()
{
    QTest::addColumn<bool>("given");
    QTest::newRow("picture given") << true;
    QTest::newRow("no picture") << false;
}

void TestReportEngine::pictureSection()
{
    QFETCH(bool, given);
    ReportEngine engine;
    QVERIFY(load(engine, kPicture));
    QStandardItemModel show(given ? 1 : 0, 1);
    // The model lives on the stack, so the manager must not own it: passing true would make it
    // delete an object that was never allocated with new.
    engine.dataManager()->addModel(QStringLiteral("SHOW Pic"), &show, false);
    if (given) {
        QImage picture(400, 100, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        engine.dataManager()->setReportVariable(QStringLiteral("Pic"), picture);
        engine.dataManager()->setReportVariable(QStringLiteral("VARIABLE_NAME_Pic"), QStringLiteral("Force plot"));
    }
    const QString pdf = m_dir->filePath(QStringLiteral("picture.pdf"));
    QVERIFY(engine.printToPdf(pdf));

    QCOMPARE(PdfProbe::images(pdf), given ? 1 : 0);
    QCOMPARE(PdfProbe::text(pdf).contains(QStringLiteral("Force plot")), given);
}

void TestReportEngine::templateThatDoesNotLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing resource") << ":/schemas/none.lrxml";
    QTest::newRow("missing file") << "/nonexistent/report.xml";
    QTest::newRow("not a template") << "broken";
}

void TestReportEngine::templateThatDoesNotLoad()
{
    QFETCH(QString, path);
    ReportEngine engine;
    QSignalSpy printed(&engine, &ReportEngine::printedToPDF);
    if (path == QLatin1String("broken")) {
        // The XML breaks off inside the band, so the file can be read but not parsed, unlike the
        // other two cases, where there is no file.
        QVERIFY(!load(engine, "<report><band kind=\"data\">"));
    } else {
        QVERIFY(!engine.loadFromFile(path));
    }
    QVERIFY(!engine.isLoaded());
    // Nothing opens and nothing prints.
    engine.previewReport();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QString error;
    QVERIFY(!engine.printToPdf(m_dir->filePath(QStringLiteral("none.pdf")), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("none.pdf"))));
    QCOMPARE(printed.count(), 0);

    // A bad template after a good one keeps the good one.
    QVERIFY(load(engine, kColumns));
    // A failed load must not disturb the state left by the last good one, so the engine still
    // counts as loaded.
    QVERIFY(!engine.loadFromFile(":/schemas/none.lrxml"));
    QVERIFY(engine.isLoaded());
}

void TestReportEngine::failedWriteIsNotPrinted_data()
{
    QTest::addColumn<QString>("target");
    // The path uses plain.txt as if it were a folder, so the file cannot be created although its
    // parent exists.
    QTest::newRow("folder that is a file") << "plain.txt/report.pdf";
    QTest::newRow("target is a folder") << "folder";
    QTest::newRow("missing folder") << "missing/report.pdf";
}

void TestReportEngine::failedWriteIsNotPrinted()
{
    QFETCH(QString, target);
    QFile plain(m_dir->filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    ReportEngine engine;
    QVERIFY(load(engine, kColumns));
    engine.dataManager()->addModel(QStringLiteral("rows"), rowsModel(3, &engine), false);
    QSignalSpy printed(&engine, &ReportEngine::printedToPDF);

    QString error;
    QVERIFY(!engine.printToPdf(m_dir->filePath(target), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(printed.count(), 0);
    // The exact list shows that no partial or temporary file is left in the folder after the
    // failure.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             QStringList({QStringLiteral("plain.txt"), QStringLiteral("template.xml")}));
    QCOMPARE(plain.size(), 0);
}

void TestReportEngine::writeCutShortKeepsOldFile_data()
{
    QTest::addColumn<bool>("picture");
    // A small report's end is still in the file's buffer when the writer is
    // done; a report with the plot as the window shows it hands its picture
    // to the file in one block, far more than the 16 KiB buffer.
    QTest::newRow("small report, its end buffered") << false;
    QTest::newRow("plot picture, one large block") << true;
}

void TestReportEngine::writeCutShortKeepsOldFile()
{
    // A file size limit (its signal ignored) cuts the write short as a full
    // disk does: in the middle of the file, or of the picture's block.
    QFETCH(bool, picture);
    ReportEngine engine;
    // Declared outside the branch because the engine reads it in both prints, the trial one and
    // the one cut short.
    QStandardItemModel show(1, 1);
    if (picture) {
        QVERIFY(load(engine, kPicture));
        engine.dataManager()->addModel(QStringLiteral("SHOW Pic"), &show, false);
        engine.dataManager()->setReportVariable(QStringLiteral("Pic"), plotPicture());
    } else {
        QVERIFY(load(engine, kColumns));
        engine.dataManager()->addModel(QStringLiteral("rows"), rowsModel(3, &engine), false);
    }
    const QString probe = m_dir->filePath(QStringLiteral("probe.pdf"));
    // A first print without a limit tells how long the report is, so the cut can be placed by the
    // real size instead of a guess. The trial file is then deleted to keep it out of the folder
    // listing at the end.
    QVERIFY(engine.printToPdf(probe));
    QFile probeFile(probe);
    QVERIFY(probeFile.open(QIODevice::ReadOnly));
    const QByteArray whole = probeFile.readAll();
    probeFile.remove();
    qint64 limit = whole.size() / 2;
    if (picture) {
        const int image = whole.indexOf("/Subtype /Image");
        // The 7 skips "stream" and its newline, so the block starts at the picture's first byte.
        // If the marker is missing, the search gives -1 and the sum 6, which the check that
        // blockStart lies after image turns down.
        const int blockStart = whole.indexOf("stream\n", image) + 7;
        const int blockEnd = whole.indexOf("endstream", blockStart);
        QVERIFY(image > 0 && blockStart > image && blockEnd > blockStart);
        // Twice the 16 KiB buffer, so the block cannot pass through it unnoticed and has to go to
        // the file in a large write. The limit is then set at the middle of that block.
        QVERIFY2(blockEnd - blockStart > 32 * 1024, qPrintable(QString::number(blockEnd - blockStart)));
        limit = (blockStart + blockEnd) / 2;
    }

    const QString target = m_dir->filePath(QStringLiteral("old.pdf"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    const QByteArray oldContent(1449, 'x');
    QCOMPARE(old.write(oldContent), oldContent.size());
    old.close();
    QSignalSpy printed(&engine, &ReportEngine::printedToPDF);

    QString error;
    bool written = true;
    {
        // Confined to this block so that it covers the print alone and not the reading and
        // comparing that follow.
        FileSizeLimit fullDisk(static_cast<rlim_t>(limit));
        QVERIFY(fullDisk.isActive());
        written = engine.printToPdf(target, &error);
    }

    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    // The cause, as the write of the block's rest reported it.
    if (picture)
        QCOMPARE(error, qt_error_string(EFBIG));
    QCOMPARE(printed.count(), 0);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The old report survives byte for byte, so the new one must not be written over it before it
    // is known to be complete.
    QCOMPARE(old.readAll(), oldContent);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             QStringList({QStringLiteral("old.pdf"), QStringLiteral("template.xml")}));
}

void TestReportEngine::previewPageCountFollowsTurnsAndScrolling()
{
    ReportEngine engine;
    QVERIFY(load(engine, kLayout));
    engine.dataManager()->addModel(QStringLiteral("rows"), rowsModel(40, &engine), false);
    ReportPreviewDialog dialog(engine);
    dialog.show();
    // The preview fills while events are processed, hence the waiting check. By the layout's sums
    // 40 rows take 12, 14 and 14 on three full pages, and the report footer goes onto a fourth.
    QTRY_VERIFY(dialog.preview()->pageCount() > 2);
    const int pages = dialog.preview()->pageCount();
    const QString last = QString::number(pages);
    QTRY_COMPARE(dialog.pageText(), QStringLiteral("Page 1 of ") + last);

    dialog.nextPageAction()->trigger();
    QCOMPARE(dialog.pageText(), QStringLiteral("Page 2 of ") + last);
    dialog.previousPageAction()->trigger();
    QCOMPARE(dialog.pageText(), QStringLiteral("Page 1 of ") + last);

    QScrollBar* scroll = dialog.preview()->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    // arg() replaces both places marked %1, giving for example "Page 4 of 4". Scrolling to the end
    // must move the page number just as the actions do.
    QCOMPARE(dialog.pageText(), QStringLiteral("Page %1 of %1").arg(pages));
}

void TestReportEngine::aModelThatGoesLeavesNoRows()
{
    ReportEngine engine;
    QVERIFY(load(engine, kColumns));
    delete engine.dataManager()->model(QStringLiteral("rows"));
    QAbstractItemModel* model = rowsModel(3, nullptr);
    engine.dataManager()->addModel(QStringLiteral("rows"), model, false);
    delete model;
    // The manager has to notice that a model it does not own was deleted, and drop it. Keeping the
    // old pointer would make the print below read freed memory.
    QCOMPARE(engine.dataManager()->model(QStringLiteral("rows")), nullptr);
    const QString pdf = m_dir->filePath(QStringLiteral("gone.pdf"));
    QVERIFY(engine.printToPdf(pdf));
    QCOMPARE(PdfProbe::pages(pdf), 1);

    // An owned model goes with the manager, or when another takes its name.
    QPointer<QAbstractItemModel> owned = rowsModel(1, nullptr);
    QPointer<QAbstractItemModel> next = rowsModel(1, nullptr);
    {
        ReportDataManager data;
        data.addModel(QStringLiteral("a"), owned, true);
        // "a" and "A" count as the same name, so the second model takes the place of the first,
        // and the first is deleted at once because the manager owned it.
        data.addModel(QStringLiteral("A"), next, true);
        QVERIFY(owned.isNull());
        QCOMPARE(data.model(QStringLiteral("a")), next.data());
    }
    // The manager went out of scope at the end of the block and took its remaining owned model
    // along.
    QVERIFY(next.isNull());
}

void TestReportEngine::tenThousandRows()
{
    ReportEngine engine;
    QVERIFY(load(engine, kLayout));
    // Long enough for many pages; speed at 10^5 rows is the benchmark's.
    engine.dataManager()->addModel(QStringLiteral("rows"), rowsModel(10008, &engine), false);
    const QString pdf = m_dir->filePath(QStringLiteral("long.pdf"));
    QVERIFY(engine.printToPdf(pdf));
    // 12 rows on the first page, 14 on each further one: the last page is
    // full, so the footer gets a page of its own.
    QCOMPARE(PdfProbe::pages(pdf), 1 + (10008 - 12) / 14 + 1);
}

void TestReportEngine::longReportGoesToDiskAsItIsDrawn_data()
{
    QTest::addColumn<qint64>("cancelAtRow");
    QTest::addColumn<qint64>("diskLimit");
    QTest::newRow("written whole") << qint64(0) << qint64(0);
    QTest::newRow("cancelled halfway") << qint64(1500) << qint64(0);
    // A tenth of the whole report: its first pages fill the disk.
    QTest::newRow("disk full after a few pages") << qint64(0) << qint64(24 * 1024);
}

// Each page reaches the file once it is drawn, so a long report holds a page
// in memory, a cancel stops it at once, and so does a full disk.
void TestReportEngine::longReportGoesToDiskAsItIsDrawn()
{
    QFETCH(qint64, cancelAtRow);
    QFETCH(qint64, diskLimit);
    // The last page full, as in tenThousandRows.
    const int rows = 3008;
    ReportEngine engine;
    QVERIFY(load(engine, kLayout));
    engine.dataManager()->addModel(QStringLiteral("rows"), rowsModel(rows, &engine), false);
    const QString target = m_dir->filePath(QStringLiteral("old.pdf"));
    const QByteArray oldContent = "%PDF-1.4 an old report\n" + QByteArray(3000, 'o');
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(oldContent), oldContent.size());
    }
    QSignalSpy printed(&engine, &ReportEngine::printedToPDF);
    DiskWatchingProgress progress(m_dir->path(), cancelAtRow);

    // Starts with text in it so that the cancel case can show that the engine clears the error,
    // not merely that it leaves it alone.
    QString error = QStringLiteral("untouched");
    bool written = false;
    {
        // A pointer lets the limit exist only in the row of the table that asks for one, and the
        // block ends it before the results are examined.
        std::unique_ptr<FileSizeLimit> fullDisk;
        if (diskLimit > 0) {
            fullDisk = std::make_unique<FileSizeLimit>(static_cast<rlim_t>(diskLimit));
            QVERIFY(fullDisk->isActive());
        }
        written = engine.printToPdf(target, &error, &progress);
    }

    QCOMPARE(progress.total(), qint64(rows));
    // finish() has to be called exactly once in each of the three cases: written whole, cancelled
    // or failed. A progress display would otherwise be left open.
    QCOMPARE(progress.finished(), 1);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             QStringList({QStringLiteral("old.pdf"), QStringLiteral("template.xml")}));
    if (cancelAtRow == 0 && diskLimit == 0) {
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(printed.count(), 1);
        // (3008 - 12) / 14 is 214 without remainder, so the whole report has 216 pages.
        QCOMPARE(PdfProbe::pages(target), 1 + (rows - 12) / 14 + 1);
        // Most of the report was on disk before its last row was drawn.
        const qint64 size = QFileInfo(target).size();
        // A writer that gathered the report in memory and saved it at the end would show next to
        // nothing on disk while rows are still being drawn.
        QVERIFY2(progress.mostOnDisk() > size / 2,
                 qPrintable(QStringLiteral("%1 of %2").arg(progress.mostOnDisk()).arg(size)));
        return;
    }
    QVERIFY(!written);
    QCOMPARE(printed.count(), 0);
    // From here on the report was not completed, and for both reasons the file already at the
    // target must be unchanged.
    QCOMPARE(contents(target), oldContent);
    if (cancelAtRow > 0) {
        // A cancel is no failure to tell.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Progress need not be reported row by row, so the stop may come a little after the limit,
        // but within 100 rows of it.
        QVERIFY2(progress.rows() >= cancelAtRow && progress.rows() < cancelAtRow + 100,
                 qPrintable(QString::number(progress.rows())));
    } else {
        QCOMPARE(error, qt_error_string(EFBIG));
        // The error has to end the drawing early: before 752 of the 3008 rows, not after all of
        // them have been drawn to a full disk.
        QVERIFY2(progress.rows() < rows / 4, qPrintable(QString::number(progress.rows())));
    }
}

void TestReportEngine::printFromPreviewCancelledKeepsOldFile()
{
    ReportEngine engine;
    QVERIFY(load(engine, kLayout));
    engine.dataManager()->addModel(QStringLiteral("rows"), rowsModel(3000, &engine), false);
    engine.setProgressTimings(instantProgress());
    const QString target = m_dir->filePath(QStringLiteral("old.pdf"));
    const QByteArray oldContent(2222, 'k');
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(oldContent), oldContent.size());
    }
    ReportPreviewDialog dialog(engine);
    dialog.show();
    QTRY_VERIFY(dialog.preview()->pageCount() > 100);
    QSignalSpy printed(&engine, &ReportEngine::printedToPDF);
    // A message would be a failure told for a cancel.
    bool told = false;
    QTimer messages;
    messages.setInterval(5);
    connect(&messages, &QTimer::timeout, [&told] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(widget) && widget->isVisible()) {
                told = true;
                widget->close();
            }
        }
    });
    messages.start();

    FileDialogAnswerer answerer(target);
    // Created once the preview has its pages, so that it meets the progress of the print and not
    // that of the preview. The label checked below tells the two apart.
    ProgressDialogCanceller canceller;
    dialog.printToPdfAction()->trigger();

    QCOMPARE(answerer.count(), 1);
    QVERIFY(canceller.cancelled());
    QCOMPARE(canceller.label(), QStringLiteral("Saving data to file..."));
    QCOMPARE(printed.count(), 0);
    QCOMPARE(contents(target), oldContent);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             QStringList({QStringLiteral("old.pdf"), QStringLiteral("template.xml")}));
    QVERIFY(!told);
}

void TestReportEngine::longPreviewCancelledCloses()
{
    ReportEngine engine;
    QVERIFY(load(engine, kLayout));
    engine.dataManager()->addModel(QStringLiteral("rows"), rowsModel(10008, &engine), false);
    engine.setProgressTimings(instantProgress());
    // In place before the dialog is shown, because here it is the preparing of the preview that
    // must be cancelled.
    ProgressDialogCanceller canceller;
    ReportPreviewDialog dialog(engine);
    dialog.show();
    QTRY_VERIFY(canceller.cancelled());
    QCOMPARE(canceller.label(), QStringLiteral("Preparing the report..."));
    // Cancelling closes the whole preview as rejected instead of leaving it open with part of the
    // report.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Stopped where the user cancelled, far from the 716 pages of the whole.
    QVERIFY2(dialog.preview()->pageCount() < 700, qPrintable(QString::number(dialog.preview()->pageCount())));
}

void TestReportEngine::printToPdfStartsInTheResultsFolder_data()
{
    QTest::addColumn<bool>("remembered");

    QTest::newRow("before any result: the home folder") << false;
    QTest::newRow("where the last result went") << true;
}

// Never the folder the program started from, and with a name to take.
void TestReportEngine::printToPdfStartsInTheResultsFolder()
{
    QFETCH(bool, remembered);
    // The redirected settings are shared by the whole run, so a folder remembered by an earlier
    // test or row would decide where the dialog starts.
    QSettings().remove(QStringLiteral("SavedFilePaths"));
    const QString last = QDir(m_dir->path()).absoluteFilePath(QStringLiteral("runs"));
    const QString chosen = QDir(m_dir->path()).absoluteFilePath(QStringLiteral("reports"));
    QVERIFY(QDir().mkpath(last) && QDir().mkpath(chosen));
    if (remembered)
        QSettings().setValue(QStringLiteral("SavedFilePaths/Results"), last);

    ReportEngine engine;
    QVERIFY(load(engine, kLayout));
    engine.dataManager()->addModel(QStringLiteral("rows"), rowsModel(3, &engine), false);
    engine.setProgressTimings(instantProgress());
    ReportPreviewDialog dialog(engine);
    dialog.show();
    QTRY_VERIFY(dialog.preview()->pageCount() > 0);

    const QString target = chosen + QStringLiteral("/run 7.pdf");
    FileDialogAnswerer answerer(target);
    dialog.printToPdfAction()->trigger();
    QCOMPARE(answerer.count(), 1);
    // With a remembered folder the dialog must open there, and without one in the home folder. The
    // answerer records what the dialog showed before it puts in its own path.
    QCOMPARE(answerer.seen().directory, remembered ? last : QDir::homePath());
    QCOMPARE(answerer.seen().selectedFiles.size(), 1);
    const QString proposed = QFileInfo(answerer.seen().selectedFiles.constFirst()).fileName();
    // Only the two ends of the proposed name are compared; what stands between them is left open.
    QVERIFY2(proposed.startsWith(QStringLiteral("Report ")) && proposed.endsWith(QStringLiteral(".pdf")),
             qPrintable(proposed));
    QVERIFY(QFile::exists(target));
    // The folder of the file just saved replaces the remembered one. It differs from the starting
    // folder in both rows, so an unchanged setting would be noticed.
    QCOMPARE(QSettings().value(QStringLiteral("SavedFilePaths/Results")).toString(), chosen);
}

QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
