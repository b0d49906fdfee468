// Reports of many rows rendered to PDF through the program's templates.
// The stand report beside the same rows written as CSV: the time per row
// should not grow with the rows. The gauge report of 10^5 and 10^6 rows
// written page by page to its file, beside the same report made whole in
// memory first (as the program did before): time, the most memory the
// process held, and the longest the window's events waited while it printed
// with the progress that the preview shows; and the preview of 10^6 rows,
// which draws the pages it shows, beside an empty preview and beside the
// former preview that laid out and kept every page before it showed.
// Run: bench_report_pdf [preview]
#include "common/data/csv/AbstractIndexLineIterator.h"
#include "common/data/csv/Saver.h"
#include "common/data/files/FileProgressDialog.h"
#include "common/data/files/IFilePathGetter.h"
#include "common/data/files/WriteFileWrapper.h"
#include "common/data/reports/ReportEngine.h"
#include "common/data/reports/ReportPageView.h"
#include "common/data/reports/ReportPreviewDialog.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QStringList kStandColumns{"Time", "Force", "Position", "Distance"};
const QStringList kGaugeColumns{"Time", "Force"};

QString cell(int row, int column)
{
    if (column == 0)
        return QTime(0, 0).addMSecs(row * 10).toString(QStringLiteral("mm:ss:zzz"));
    return QString::number((row % 1000) * 0.731 + column * 11.125, 'f', 3);
}

// Cells made when asked, as the run tables answer them.
class Rows : public QAbstractTableModel
{
public:
    Rows(int rows, QStringList columns) : m_rows(rows), m_columns(std::move(columns)) {}
    int rowCount(const QModelIndex& = QModelIndex()) const override { return m_rows; }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return m_columns.size(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(cell(index.row(), index.column())) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && (role == Qt::UserRole || role == Qt::DisplayRole))
            return m_columns.value(section);
        return QVariant();
    }

private:
    int m_rows;
    QStringList m_columns;
};

class CsvRows : public Common::CSV::AbstractIndexLineIterator
{
public:
    explicit CsvRows(int count) : AbstractIndexLineIterator(count, true) {}
    QStringList line(int index) override
    {
        QStringList cells;
        for (int c = 0; c < kStandColumns.size(); ++c)
            cells << cell(index, c);
        return cells;
    }
};

class FixedPath : public Common::IFilePathGetter
{
public:
    explicit FixedPath(QString path) : m_path(std::move(path)) {}
    QString getPath() override { return m_path; }

private:
    QString m_path;
};

double msOf(const std::function<bool()>& work, bool* ok)
{
    QElapsedTimer timer;
    timer.start();
    *ok = work();
    return timer.nsecsElapsed() / 1e6;
}

// The most memory the process held since the last reset, in MiB.
void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double peakMemoryMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

// The report made whole in memory, then written: the former way.
bool inMemory(Common::Reports::ReportEngine& engine, const QString& path)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(engine.pageLayout());
        if (engine.render(writer) == 0)
            return false;
    }
    Common::WriteFileWrapper file;
    return file.open(path, false) && file.writeWhole(pdf);
}

// Times the gaps between passes of the event loop while work runs.
class EventGaps
{
public:
    EventGaps()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_since.isValid())
                m_longest = std::max(m_longest, m_since.nsecsElapsed() / 1e6);
            m_since.restart();
        });
        m_since.start();
        m_timer.start();
    }
    double longestMs() const { return std::max(m_longest, m_since.nsecsElapsed() / 1e6); }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    double m_longest = 0;
};

int standBeside(const QString& pdf, const QString& csv)
{
    std::printf("\nStand report to PDF beside the same rows as CSV\n%-9s %10s %10s %10s %10s %10s\n", "rows",
                "PDF ms", "PDF us/row", "PDF KiB", "CSV ms", "CSV KiB");
    for (const int n : {10000, 30000, 100000}) {
        Rows model(n, kStandColumns);
        Common::Reports::ReportEngine engine;
        if (!engine.loadFromFile(QStringLiteral(":/schemas/reportSchemaStand.lrxml"))) {
            std::fprintf(stderr, "the stand template does not load\n");
            return 1;
        }
        engine.dataManager()->addModel(QStringLiteral("Data"), &model, false);
        engine.dataManager()->setReportVariable(QStringLiteral("Title"), QStringLiteral("Benchmark run"));
        bool ok = false;
        const double pdfMs = msOf([&] { return engine.printToPdf(pdf); }, &ok);
        if (!ok) {
            std::fprintf(stderr, "the report was not written\n");
            return 1;
        }
        const double csvMs = msOf(
            [&] {
                CsvRows rows(n);
                Common::CSV::Saver saver(std::make_shared<Common::WriteFileWrapper>(),
                                         std::make_shared<FixedPath>(csv));
                saver.setLineIterator(&rows);
                saver.setHeader(kStandColumns);
                saver.setSeparator(QStringLiteral(";"));
                return saver.save();
            },
            &ok);
        std::printf("%-9d %10.0f %10.1f %10lld %10.0f %10lld%s\n", n, pdfMs, pdfMs * 1000 / n,
                    QFileInfo(pdf).size() / 1024, csvMs, QFileInfo(csv).size() / 1024, ok ? "" : "  (CSV failed)");
    }
    return 0;
}

int gaugePageByPage(const QString& pdf)
{
    std::printf("\nGauge report to PDF: page by page to the file, or whole in memory first\n"
                "%-9s %-14s %10s %10s %10s %12s\n",
                "rows", "way", "ms", "PDF MiB", "peak MiB", "events ms");
    for (const int n : {100000, 1000000}) {
        Rows model(n, kGaugeColumns);
        Common::Reports::ReportEngine engine;
        if (!engine.loadFromFile(QStringLiteral(":/schemas/reportSchemaForcemeter.lrxml"))) {
            std::fprintf(stderr, "the gauge template does not load\n");
            return 1;
        }
        engine.dataManager()->addModel(QStringLiteral("Data"), &model, false);
        for (const bool pageByPage : {true, false}) {
            QFile::remove(pdf);
            resetPeakMemory();
            const double before = peakMemoryMiB();
            bool ok = false;
            double ms = 0;
            double events = 0;
            {
                EventGaps gaps;
                Common::FileProgressDialog progress(Common::FileProgressDialog::Work::Save);
                ms = msOf([&] { return pageByPage ? engine.printToPdf(pdf, nullptr, &progress) : inMemory(engine, pdf); },
                          &ok);
                events = gaps.longestMs();
            }
            std::printf("%-9d %-14s %10.0f %10.1f %10.1f %12.0f%s\n", n, pageByPage ? "page by page" : "in memory",
                        ms, QFileInfo(pdf).size() / 1048576.0, peakMemoryMiB() - before, events,
                        ok ? "" : "  (failed)");
        }
    }
    return 0;
}

// The preview as it was: every page laid out and kept as a picture before
// it shows.
int keptPages(Common::Reports::ReportEngine& engine)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(engine.pageLayout());
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                     [&engine](QPrinter* device) { engine.render(*device); });
    preview.resize(900, 1000);
    preview.show();
    preview.setCurrentPage(preview.pageCount() / 2);
    QCoreApplication::processEvents();
    return preview.pageCount();
}

// The program's preview: the pages' starts laid out, the pages drawn as they
// come into view; shown at its first, middle and last page.
int drawnWhenShown(Common::Reports::ReportEngine& engine)
{
    Common::Reports::ReportPreviewDialog dialog(engine);
    dialog.show();
    Common::Reports::ReportPageView& view = *dialog.preview();
    for (const int page : {1, view.pageCount() / 2, view.pageCount()}) {
        view.setCurrentPage(page);
        view.viewport()->grab();
    }
    return view.pageCount();
}

int gaugePreview()
{
    std::printf("\nGauge report preview: pages drawn when shown, beside every page kept (as before)\n"
                "%-9s %-16s %10s %10s %10s\n",
                "rows", "way", "ms", "pages", "peak MiB");
    double emptyPeak = 0;
    double ours = 0;
    double kept = 0;
    // The first preview pays for what any window loads once: not counted.
    {
        Rows none(0, kGaugeColumns);
        Common::Reports::ReportEngine engine;
        if (!engine.loadFromFile(QStringLiteral(":/schemas/reportSchemaForcemeter.lrxml")))
            return 1;
        engine.dataManager()->addModel(QStringLiteral("Data"), &none, false);
        drawnWhenShown(engine);
    }
    for (const int n : {0, 1000000}) {
        Rows model(n, kGaugeColumns);
        Common::Reports::ReportEngine engine;
        if (!engine.loadFromFile(QStringLiteral(":/schemas/reportSchemaForcemeter.lrxml")))
            return 1;
        engine.dataManager()->addModel(QStringLiteral("Data"), &model, false);
        for (const bool drawn : {true, false}) {
            if (n == 0 && !drawn)
                continue;
            resetPeakMemory();
            const double before = peakMemoryMiB();
            QElapsedTimer timer;
            timer.start();
            const int pages = drawn ? drawnWhenShown(engine) : keptPages(engine);
            const double ms = timer.nsecsElapsed() / 1e6;
            const double peak = peakMemoryMiB() - before;
            std::printf("%-9d %-16s %10.0f %10d %10.1f\n", n, drawn ? "drawn when shown" : "every page kept",
                        ms, pages, peak);
            (n == 0 ? emptyPeak : drawn ? ours : kept) = peak;
        }
    }
    // Below a MiB the figure is the noise of the allocator.
    std::printf("10^6 rows: %+.1f MiB beside an empty preview; every page kept holds %.0f times as much "
                "(or more)\n",
                ours - emptyPeak, kept / std::max(ours, 1.0));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const QString csv = dir.filePath(QStringLiteral("rows.csv"));
    // "preview" runs the preview's table alone.
    if (argc < 2 || QByteArray(argv[1]) != "preview") {
        if (const int failed = standBeside(pdf, csv))
            return failed;
        if (const int failed = gaugePageByPage(pdf))
            return failed;
    }
    return gaugePreview();
}
