/*
 * Exports gauge and stand runs to real PDF files and reads them back to check text, pictures, page
 * breaks and number formats. exportPdf() blocks in a modal preview, so a test first calls
 * printNextPreviewTo(), whose timer waits for that preview, prints it to the given paths and
 * closes it; only then does exportPdf() return, true if something was printed. The PDF is then
 * searched through PdfProbe. The runs come from runModel() or from real run data, and init() gives
 * each case its own empty directory, so the file names can be plain.
 */
#include "app/measurement/gauge/RunData.h"
#include "app/measurement/stand/StandRunData.h"
#include "app/reports/FgPdfExporter.h"
#include "app/reports/PdfTrProvider.h"
#include "app/reports/ReportVariableName.h"
#include "app/reports/StandPdfExporter.h"
#include "common/data/plots/BindedPlot.h"
#include "common/data/plots/PlotData.h"
#include "common/data/plots/PlotModel.h"
#include "common/data/plots/ScatterPlot.h"
#include "common/data/reports/ReportPreviewDialog.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/support/PdfProbe.h"
#include "tests/support/TimeFactor.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace FgCtx = Ryn::Fg::RunContext;
namespace StandCtx = Ryn::Stand::RunContext;

namespace {

// Matches a sample's time such as 00:02:990, with three digits at the end. The run's own time of
// day, 13:05:09, has two there and the header's mm:ss:zzz has no digits, so counting matches
// counts table rows.
const QRegularExpression kTimeCell(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\d\\b"));

// A run of `rows` samples, 10 ms apart, named as the run tables name their
// columns; force i.5, position i.25, distance i.75.
QStandardItemModel* runModel(int rows, const QStringList& columns)
{
    // The caller owns the model. Column 0 is the time; the others take their fraction by column
    // number, so up to four columns are supported: row 299 reads 00:02:990, 299.5, 299.25, 299.75.
    auto* model = new QStandardItemModel(rows, columns.size());
    for (int c = 0; c < columns.size(); ++c) {
        // The column's name is stored under Qt::UserRole, while the display header gets a
        // different text such as "Force column", so looking columns up by their display header
        // would not work here.
        model->setHeaderData(c, Qt::Horizontal, columns.at(c), Qt::UserRole);
        model->setHeaderData(c, Qt::Horizontal, columns.at(c) + QStringLiteral(" column"));
    }
    const QStringList fractions{QString(), ".5", ".25", ".75"};
    for (int r = 0; r < rows; ++r) {
        model->setData(model->index(r, 0), QTime(0, 0).addMSecs(r * 10).toString(QStringLiteral("mm:ss:zzz")));
        for (int c = 1; c < columns.size(); ++c)
            model->setData(model->index(r, c), QString::number(r) + fractions.at(c));
    }
    return model;
}

QPixmap plotPicture()
{
    QPixmap picture(800, 400);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::blue, 4));
    painter.drawLine(0, 380, 800, 20);
    return picture;
}

// Works for the gauge's and the stand's record because both name these fields alike. Each field
// has its own distinctive text, so its presence or absence in a PDF can be tested by itself.
template <typename Context>
Context filledContext()
{
    Context context;
    context.author = QStringLiteral("Jan Kowalski");
    context.date = QDate(2026, 3, 4);
    context.time = QTime(13, 5, 9);
    context.title = QStringLiteral("Tensile run 12");
    context.introduction = QStringLiteral("Sample A, 3 mm wire");
    context.summary = QStringLiteral("Peak well within the limit");
    context.header = QStringLiteral("Test lab 3");
    context.footer = QStringLiteral("Checked by QA");
    return context;
}

// The height of the tick labels of the y scale in a picture of a plot
// without a y title: the numbers in the band of columns at its left edge,
// whose digits have no descenders, in the upper part of the picture that the
// x scale's labels (which may slant) stay out of. The median, as a minus sign
// is shorter.
int tickLabelHeight(const QImage& picture)
{
    const int height = picture.height() * 3 / 5;
    auto dark = [&picture](int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
    auto darkColumn = [&](int x) {
        for (int y = 0; y < height; ++y) {
            if (dark(x, y))
                return true;
        }
        return false;
    };
    // Skips the white margin, then takes dark columns up to the first gap. The band may cover just
    // the first digit of the labels, which is enough to measure a height.
    int left = 0;
    while (left < picture.width() && !darkColumn(left))
        ++left;
    int right = left;
    while (right < picture.width() && darkColumn(right))
        ++right;
    QVector<int> heights;
    int run = 0;
    // Runs one row past the end: at y == height the inner loop is skipped and any stays false,
    // which records a label that touches the lower limit.
    for (int y = 0; y <= height; ++y) {
        bool any = false;
        for (int x = left; y < height && x < right && !any; ++x)
            any = dark(x, y);
        if (any) {
            ++run;
        } else if (run > 0) {
            heights << run;
            run = 0;
        }
    }
    // A picture without dark pixels gives 0, which fails the caller's lower limit of 7 pt.
    if (heights.isEmpty())
        return 0;
    std::sort(heights.begin(), heights.end());
    return heights.at(heights.size() / 2);
}

} // namespace

class TestPdfExporters : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void gaugeReport();
    void gaugeReportLeavesOutWhatIsNotPrinted();
    void standReport_data();
    void standReport();
    void numbersAtTheLimitsOfADouble_data();
    void numbersAtTheLimitsOfADouble();
    void closedWithoutPrinting();
    void plotsTakeThePageWidthWithReadableScales_data();
    void plotsTakeThePageWidthWithReadableScales();
    void tablesStartWhereThePageHasRoom_data();
    void tablesStartWhereThePageHasRoom();
    void columnWords_data();
    void columnWords();
    void reportVariableNames_data();
    void reportVariableNames();

private:
    // Prints the next preview to each path in turn, then closes it.
    void printNextPreviewTo(const QStringList& paths);
    QString pdf(const QString& name) const { return m_dir->filePath(name); }

    QScopedPointer<QTemporaryDir> m_dir;
};

void TestPdfExporters::init()
{
    // Runs before each data row too. A new directory keeps a file printed by an earlier row from
    // passing for the output of this one.
    m_dir.reset(new QTemporaryDir());
    QVERIFY(m_dir->isValid());
}

void TestPdfExporters::printNextPreviewTo(const QStringList& paths)
{
    // The preview once its pages are laid out: on a slow machine the
    // progress of that comes first, and is left alone.
    auto* timer = new QTimer();
    // Polled because the preview is created inside exportPdf(), after this method has returned;
    // the timer fires in the event loop that the modal dialog runs.
    timer->setInterval(5);
    QDeadlineTimer deadline(TestSupport::scaledMs(15000));
    // The lambda copies deadline and paths, as both are gone from the stack when it first runs.
    connect(timer, &QTimer::timeout, [timer, deadline, paths] {
        QWidget* widget = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Common::Reports::ReportPreviewDialog*>(widget);
        if (!dialog && !deadline.hasExpired())
            return;
        // Stopped before printing, since the file dialog's event loop could fire the timer again
        // and start a second round. deleteLater() because the timer is still emitting the signal
        // that brought us here.
        timer->stop();
        timer->deleteLater();
        if (dialog) {
            FileDialogAnswerer answerer;
            // With no paths the preview is closed unprinted, which closedWithoutPrinting() relies
            // on.
            for (const QString& path : paths) {
                answerer.setPath(path);
                dialog->printToPdfAction()->trigger();
            }
        }
        // After the deadline this closes whatever modal widget is in the way, so that exportPdf()
        // has a chance to return and the test can fail instead of hanging.
        if (widget)
            widget->close();
    });
    timer->start();
}

void TestPdfExporters::gaugeReport()
{
    QScopedPointer<QStandardItemModel> model(runModel(600, {"Time", "Force"}));
    const QSet<FgCtx::ContextValue> all{FgCtx::Author, FgCtx::Date,   FgCtx::Time,   FgCtx::Title, FgCtx::Introduction,
                                        FgCtx::Summary, FgCtx::Header, FgCtx::Footer, FgCtx::Plot,  FgCtx::Data};
    printNextPreviewTo({pdf("gauge.pdf"), pdf("again.pdf")});

    Ryn::Fg::PdfExporter exporter;
    QVERIFY(exporter.exportPdf(model.data(), plotPicture(), all, filledContext<FgCtx::Context>(), QStringLiteral("N")));

    const QString path = pdf("gauge.pdf");
    QVERIFY(QFile::exists(pdf("again.pdf")));
    const int pages = PdfProbe::pages(path);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    const QString first = PdfProbe::text(path, 1);
    for (const char* text : {"Tensile run 12", "Jan Kowalski", "04-03-2026", "13:05:09", "Introduction",
                             "Sample A, 3 mm wire", "Plot"})
        QVERIFY2(first.contains(QLatin1String(text)), text);
    QCOMPARE(PdfProbe::images(path), 1);

    QStringList times;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfProbe::text(path, page);
        QVERIFY2(text.contains(QStringLiteral("Test lab 3")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Checked by QA")), qPrintable(text));
        // With the multiline option $ matches at the end of a line, so the page number has to
        // close one. The \b keeps page 2 from being satisfied by a 12.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\b%1\\s*$").arg(page),
                                                 QRegularExpression::MultilineOption)));
        // The last page may hold just the summary, so headers are asked for only where samples are
        // listed.
        const bool rows = text.contains(kTimeCell);
        // Every page that lists rows opens with the column headers, three times over.
        if (rows) {
            QCOMPARE(text.count(QStringLiteral("Time [mm:ss:zzz]")), 3);
            QCOMPARE(text.count(QStringLiteral("Force [N]")), 3);
        }
        for (auto it = kTimeCell.globalMatch(text); it.hasNext();)
            times << it.next().captured(0);
    }
    QVERIFY(PdfProbe::text(path, 2).contains(QStringLiteral("Force [N]")));
    QVERIFY(PdfProbe::text(path, pages).contains(QStringLiteral("Peak well within the limit")));
    // Each sample once; three to a line on a full page.
    QCOMPARE(times.size(), 600);
    // 600 matches and 600 distinct times together mean that no sample is lost or repeated across
    // the page breaks.
    QCOMPARE(QSet<QString>(times.begin(), times.end()).size(), 600);
    // Sample 0 with its force of 0.5 has to be followed directly by two more pairs of time and
    // force.
    QVERIFY(PdfProbe::text(path, 1).contains(
        QRegularExpression(QStringLiteral("00:00:000\\s+0\\.5\\s+\\d\\d:\\d\\d:\\d{3}\\s+[\\d.]+\\s+\\d\\d:\\d\\d:\\d{3}\\s+[\\d.]+"))));
}

void TestPdfExporters::gaugeReportLeavesOutWhatIsNotPrinted()
{
    QScopedPointer<QStandardItemModel> model(runModel(50, {"Time", "Force"}));
    printNextPreviewTo({pdf("title.pdf")});

    Ryn::Fg::PdfExporter exporter;
    // The picture, the whole record and the samples are passed in as usual; the set with Title
    // alone decides what is printed.
    QVERIFY(exporter.exportPdf(model.data(), plotPicture(), {FgCtx::Title}, filledContext<FgCtx::Context>(),
                               QStringLiteral("N")));

    const QString path = pdf("title.pdf");
    QCOMPARE(PdfProbe::pages(path), 1);
    const QString text = PdfProbe::text(path);
    QVERIFY(text.contains(QStringLiteral("Tensile run 12")));
    for (const char* absent : {"Jan Kowalski", "04-03-2026", "13:05:09", "Sample A", "Peak well", "Test lab",
                               "Checked by QA", "Introduction", "Summary", "Plot", "Data", "Time [", "00:00:000"})
        QVERIFY2(!text.contains(QLatin1String(absent)), absent);
    QCOMPARE(PdfProbe::images(path), 0);
}

void TestPdfExporters::standReport_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("metric") << UnitSystem::Metric
                            << QStringList{"Time [mm:ss:zzz]", "Force [N]", "Position [mm]", "Distance [mm]"};
    QTest::newRow("imperial") << UnitSystem::Imperial
                              << QStringList{"Time [mm:ss:zzz]", "Force [lbf]", "Position [in]", "Distance [in]"};
    QTest::newRow("neither: imperial")
        << UnitSystem::Unknown << QStringList{"Time [mm:ss:zzz]", "Force [lbf]", "Position [in]", "Distance [in]"};
}

void TestPdfExporters::standReport()
{
    QFETCH(UnitSystem, units);
    QFETCH(QStringList, headers);
    QScopedPointer<QStandardItemModel> model(runModel(300, {"Time", "Force", "Position", "Distance"}));
    const QSet<StandCtx::RunContextValue> printed{StandCtx::Title, StandCtx::Header, StandCtx::TimePlot,
                                                  StandCtx::Data};
    printNextPreviewTo({pdf("stand.pdf")});

    Ryn::Stand::PdfExporter exporter;
    QVERIFY(exporter.exportPdf(model.data(), plotPicture(), plotPicture(), printed,
                               filledContext<StandCtx::RunContext>(), units));

    const QString path = pdf("stand.pdf");
    const int pages = PdfProbe::pages(path);
    QVERIFY(pages >= 5);
    const QString all = PdfProbe::text(path);
    QVERIFY(all.contains(QStringLiteral("Time plot")));
    QVERIFY(!all.contains(QStringLiteral("Distance plot")));
    QVERIFY(!all.contains(QStringLiteral("Jan Kowalski")));
    QCOMPARE(PdfProbe::images(path), 1);
    for (int page = 2; page <= pages; ++page) {
        const QString text = PdfProbe::text(path, page);
        QVERIFY(text.contains(QStringLiteral("Test lab 3")));
        if (!text.contains(kTimeCell))
            continue;
        // The headers are joined into a pattern and their brackets escaped afterwards; unescaped,
        // [N] would be a character class matching a lone N. The join's \s+ holds no brackets and
        // is unaffected.
        QVERIFY2(text.contains(QRegularExpression(headers.join(QStringLiteral("\\s+"))
                                                      .replace(QLatin1Char('['), QLatin1String("\\["))
                                                      .replace(QLatin1Char(']'), QLatin1String("\\]")))),
                 qPrintable(text));
    }
    // One row to a line, in the template's column order.
    QVERIFY(all.contains(QRegularExpression(QStringLiteral("00:02:990\\s+299\\.5\\s+299\\.25\\s+299\\.75"))));
    // Sample 299 at 10 ms steps is 2990 ms, hence 00:02:990 above; in total each of the 300 rows
    // gives one time.
    QCOMPARE(all.count(kTimeCell), 300);
}

void TestPdfExporters::numbersAtTheLimitsOfADouble_data()
{
    QTest::addColumn<bool>("stand");
    QTest::newRow("gauge") << false;
    QTest::newRow("stand") << true;
}

// Each force as the run's table has it, in the report's cell: whole, or
// shortened to fewer digits with its sign and exponent, never cut.
void TestPdfExporters::numbersAtTheLimitsOfADouble()
{
    QFETCH(bool, stand);
    using Limits = std::numeric_limits<double>;
    // The index in this list is the sample's row, and at 10 ms a row it can be recovered from the
    // printed time.
    const QList<double> forces{Limits::lowest(),  Limits::max(),       -Limits::denorm_min(), Limits::denorm_min(),
                               -Limits::min(),    123456789.123456,    -0.000123456789012345, -98765.4321,
                               1.5,               -1e-5,               -1.2345678901234e300};
    Ryn::Fg::RunData gaugeRun;
    Ryn::Stand::StandRunData standRun;
    for (int i = 0; i < forces.size(); ++i) {
        // The stand is given the sample's time, i * 10, and the gauge a constant 10 with each
        // force. The lookup below needs sample i at i * 10 ms in both runs.
        if (stand)
            standRun.append(i * 10, {forces.at(i), 3}, {0.5, 1}, {0.25, 2});
        else
            gaugeRun.appendForce(10, forces.at(i));
    }
    printNextPreviewTo({pdf("limits.pdf")});
    if (stand) {
        Ryn::Stand::PdfExporter exporter;
        QVERIFY(exporter.exportPdf(&standRun.model(), QPixmap(), QPixmap(), {StandCtx::Data}, {}, UnitSystem::Metric));
    } else {
        Ryn::Fg::PdfExporter exporter;
        QVERIFY(exporter.exportPdf(gaugeRun.model(), QPixmap(), {FgCtx::Data}, {}, QStringLiteral("N")));
    }

    // One model comes by reference, the other by pointer. Casting both to a reference to the same
    // base makes the conditional yield the object itself; a model cannot be copied.
    const QAbstractItemModel& table = stand ? static_cast<const QAbstractItemModel&>(standRun.model())
                                            : *static_cast<const QAbstractItemModel*>(gaugeRun.model());
    const QString text = PdfProbe::text(pdf("limits.pdf"));
    QStringList cells;
    int shortened = 0;
    // Captures the time and the first word after it, which is the force in both tables.
    for (auto it = QRegularExpression(QStringLiteral("(\\d\\d:\\d\\d:\\d{3})\\s+(\\S+)")).globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        // Example: 00:00:070 is 70 ms, so row 7, whose force is -98765.4321.
        const int row = int(QTime(0, 0).msecsTo(QTime::fromString(match.captured(1), QStringLiteral("mm:ss:zzz"))) / 10);
        QVERIFY2(row >= 0 && row < forces.size(), qPrintable(match.captured(0)));
        const double force = forces.at(row);
        const QString cell = match.captured(2);
        cells << cell;
        const QString shown = table.data(table.index(row, 1)).toString();
        if (cell == shown)
            continue;
        ++shortened;
        bool number = false;
        // For the smallest double the tolerance below rounds to 0, so such a cell has to read back
        // as exactly the same value.
        const double read = cell.toDouble(&number);
        // A shortened cell must still parse and be shorter than the table's text. Cutting off an
        // exponent would parse too, and is caught by the comparison that follows.
        QVERIFY2(number && cell.size() < shown.size(), qPrintable(cell + QStringLiteral(" for ") + shown));
        // At least six significant digits, and the sign and the power of ten
        // of the force.
        QVERIFY2(std::abs(read - force) <= std::abs(force) * 5e-6, qPrintable(cell + QStringLiteral(" for ") + shown));
        // The mantissa must have one digit before the point: -1.23457e+300 has the exponent 300
        // and floor(log10(1.23457e300)) is 300, while -12.3457e+299 would fail with 299 against
        // 300.
        if (cell.contains(QLatin1Char('e'))) {
            const int exponent = cell.mid(cell.indexOf(QLatin1Char('e')) + 1).toInt();
            QCOMPARE(exponent, int(std::floor(std::log10(std::abs(read)))));
        }
    }
    QCOMPARE(cells.size(), forces.size());
    // The stand's table keeps its cells short enough for the report's; the
    // gauge's longest do not fit and are shortened.
    QVERIFY2(stand ? shortened == 0 : shortened >= 6, qPrintable(cells.join(QLatin1Char(' '))));
}

void TestPdfExporters::closedWithoutPrinting()
{
    QScopedPointer<QStandardItemModel> model(runModel(5, {"Time", "Force"}));
    printNextPreviewTo({});
    Ryn::Fg::PdfExporter gauge;
    QVERIFY(!gauge.exportPdf(model.data(), QPixmap(), {FgCtx::Plot, FgCtx::Data}, {}, QStringLiteral("N")));

    printNextPreviewTo({});
    Ryn::Stand::PdfExporter stand;
    QVERIFY(!stand.exportPdf(model.data(), QPixmap(), QPixmap(), {StandCtx::Data}, {}, UnitSystem::Metric));
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestPdfExporters::plotsTakeThePageWidthWithReadableScales_data()
{
    QTest::addColumn<bool>("stand");
    QTest::addColumn<QSize>("onScreen");
    // The gauge page's plot at the window's default size, and the stand's
    // time plot as a wide window shows it.
    QTest::newRow("gauge plot, narrow and tall") << false << QSize(435, 514);
    QTest::newRow("stand time plot, wide") << true << QSize(1500, 420);
}

// A plot fills the body of the page across whatever its size on screen, and
// its tick labels read at 7 pt or more on paper.
void TestPdfExporters::plotsTakeThePageWidthWithReadableScales()
{
    QFETCH(bool, stand);
    QFETCH(QSize, onScreen);
    // Declared in this order so that the plot is destroyed before the model it shows, and the
    // model before its data.
    Common::PlotData data;
    Common::PlotModel plotModel(&data);
    Common::BindedPlot plot(stand);
    plot.setModel(&plotModel);
    for (int i = 0; i <= 100; ++i)
        data.append(i * 250.0, 40.0 * std::sin(i / 10.0) + 50);
    plot.replot();
    // The widget takes its size on screen before pixmap() is called, so a picture that merely
    // copied the screen would show its proportions.
    plot.plotWidget()->resize(onScreen);
    QScopedPointer<QStandardItemModel> table(runModel(5, {"Time", "Force", "Position", "Distance"}));
    printNextPreviewTo({pdf("plot.pdf")});
    if (stand) {
        Ryn::Stand::PdfExporter exporter;
        QVERIFY(exporter.exportPdf(table.data(), plot.pixmap(), QPixmap(), {StandCtx::TimePlot}, {},
                                   UnitSystem::Metric));
    } else {
        Ryn::Fg::PdfExporter exporter;
        QVERIFY(exporter.exportPdf(table.data(), plot.pixmap(), {FgCtx::Plot}, {}, QStringLiteral("N")));
    }

    const QVector<PdfProbe::Picture> pictures = PdfProbe::pictures(pdf("plot.pdf"));
    QCOMPARE(pictures.size(), 1);
    const PdfProbe::Picture& placed = pictures.first();
    // The body of the page is 180 mm across; the picture's box 176 mm.
    QVERIFY2(placed.widthMm() > 170 && placed.widthMm() < 180, qPrintable(QString::number(placed.widthMm())));
    QVERIFY2(placed.heightMm() > 80 && placed.heightMm() <= 91, qPrintable(QString::number(placed.heightMm())));
    const QImage picture = PdfProbe::picture(pdf("plot.pdf"), 1);
    // The pixels measured must be those placed on the page, as yPpi converts only them into a
    // length on paper.
    QCOMPARE(picture.size(), QSize(placed.width, placed.height));
    // A digit stands about 0.73 of the font's size.
    const double digitPt = tickLabelHeight(picture) / placed.yPpi * 72;
    const double fontPt = digitPt / 0.73;
    QVERIFY2(fontPt >= 7 && fontPt < 12, qPrintable(QString::number(fontPt)));
}

void TestPdfExporters::tablesStartWhereThePageHasRoom_data()
{
    QTest::addColumn<bool>("stand");
    QTest::addColumn<bool>("introduced");
    QTest::addColumn<int>("firstPageRows");
    // With the author and the introduction, two plots leave room for the
    // column headers and a row or two: the table starts on the next page.
    QTest::newRow("stand with both plots, introduced") << true << true << 0;
    // Unprinted, the author and the introduction take no room: seven rows fit.
    QTest::newRow("stand with both plots") << true << false << 7;
    // One plot leaves room for 29 lines of three rows.
    QTest::newRow("gauge with its plot") << false << false << 87;
}

void TestPdfExporters::tablesStartWhereThePageHasRoom()
{
    QFETCH(bool, stand);
    QFETCH(bool, introduced);
    QFETCH(int, firstPageRows);
    QScopedPointer<QStandardItemModel> model(runModel(300, {"Time", "Force", "Position", "Distance"}));
    printNextPreviewTo({pdf("table.pdf")});
    if (stand) {
        Ryn::Stand::PdfExporter exporter;
        QSet<StandCtx::RunContextValue> printed{StandCtx::Title, StandCtx::TimePlot, StandCtx::DistancePlot,
                                               StandCtx::Data};
        // The record is filled either way; just the set decides whether the author and
        // introduction take up space.
        if (introduced)
            printed += {StandCtx::Author, StandCtx::Introduction};
        QVERIFY(exporter.exportPdf(model.data(), plotPicture(), plotPicture(), printed,
                                   filledContext<StandCtx::RunContext>(), UnitSystem::Metric));
    } else {
        Ryn::Fg::PdfExporter exporter;
        QVERIFY(exporter.exportPdf(model.data(), plotPicture(), {FgCtx::Title, FgCtx::Plot, FgCtx::Data},
                                   filledContext<FgCtx::Context>(), QStringLiteral("N")));
    }

    const QString first = PdfProbe::text(pdf("table.pdf"), 1);
    QCOMPARE(first.count(kTimeCell), firstPageRows);
    // Headers and rows go together: on a first page without rows the headers must be absent too,
    // not stranded at the bottom.
    QCOMPARE(first.contains(QStringLiteral("Time [mm:ss:zzz]")), firstPageRows > 0);
    QVERIFY(PdfProbe::text(pdf("table.pdf"), 2).contains(QStringLiteral("Time [mm:ss:zzz]")));
    // Moving the start of the table must not lose rows: with 87 on the first page the other 213
    // follow later.
    QCOMPARE(PdfProbe::text(pdf("table.pdf")).count(kTimeCell), 300);
}

void TestPdfExporters::columnWords_data()
{
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("English") << false << QStringList{"Time", "Distance", "Position", "Force", ""};
    QTest::newRow("Polish") << true << QStringList{"Czas", "Dystans", "Pozycja", "Siła", ""};
}

void TestPdfExporters::columnWords()
{
    QFETCH(bool, polish);
    QFETCH(QStringList, words);
    QTranslator translator;
    if (polish) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/polish.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    // Created after the translator is installed, so it makes no difference whether the words are
    // looked up now or in text().
    const Ryn::PdfTrProvider provider;
    QStringList got;
    for (int key = 0; key < 5; ++key)
        got << provider.text(key);
    QVERIFY(provider.text(-1).isEmpty());

    // Only the words are translated, not the units.
    QScopedPointer<QStandardItemModel> model(runModel(3, {"Time", "Force"}));
    printNextPreviewTo({pdf("words.pdf")});
    Ryn::Fg::PdfExporter exporter;
    const bool printed = exporter.exportPdf(model.data(), QPixmap(), {FgCtx::Data}, {}, QStringLiteral("kgf"));
    // The export's result is kept until the translator is out, so a failed export cannot end the
    // test before the removal. In the English row there is nothing to remove and the call has no
    // effect.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(got, words);
    QVERIFY(printed);
    const QString text = PdfProbe::text(pdf("words.pdf"));
    // words is indexed by key: 0 is the time and 3 the force. The unit kgf must come out as it was
    // passed in.
    QVERIFY2(text.contains(QStringLiteral("%1 [mm:ss:zzz]").arg(words.at(0))), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("%1 [kgf]").arg(words.at(3))));
}

void TestPdfExporters::reportVariableNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    // The list index is the id. The date and time are ReportDate and ReportTime here, unlike the
    // row names Date and Time in the setup dialog.
    const QStringList names{"Author", "ReportDate", "ReportTime", "Title", "Introduction", "Summary",
                            "Header", "Footer", "Time plot", "Distance plot", "Data"};
    for (int id = 0; id < names.size(); ++id)
        QTest::addRow("%d", id) << id << names.at(id);
    QTest::newRow("peak index") << 11 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TestPdfExporters::reportVariableNames()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(Ryn::Stand::reportVariableName(id), name);
}

QTEST_MAIN(TestPdfExporters)
#include "tst_pdfexporters.moc"
