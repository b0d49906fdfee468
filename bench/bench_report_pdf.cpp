// A stand report of many rows rendered to PDF through the stand template,
// beside the same rows written as CSV; the time per row should not grow with
// the rows. Run: bench_report_pdf
#include "common/data/csv/AbstractIndexLineIterator.h"
#include "common/data/csv/Saver.h"
#include "common/data/files/IFilePathGetter.h"
#include "common/data/files/WriteFileWrapper.h"
#include "common/data/reports/ReportEngine.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTime>

#include <cstdio>
#include <memory>

namespace {

const QStringList kColumns{"Time", "Force", "Position", "Distance"};

QString cell(int row, int column)
{
    if (column == 0)
        return QTime(0, 0).addMSecs(row * 10).toString(QStringLiteral("mm:ss:zzz"));
    return QString::number((row % 1000) * 0.731 + column * 11.125, 'f', 3);
}

// Cells made when asked, as the run table answers them.
class StandRows : public QAbstractTableModel
{
public:
    explicit StandRows(int rows) : m_rows(rows) {}
    int rowCount(const QModelIndex& = QModelIndex()) const override { return m_rows; }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return kColumns.size(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(cell(index.row(), index.column())) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && (role == Qt::UserRole || role == Qt::DisplayRole))
            return kColumns.value(section);
        return QVariant();
    }

private:
    int m_rows;
};

class CsvRows : public Common::CSV::AbstractIndexLineIterator
{
public:
    explicit CsvRows(int count) : AbstractIndexLineIterator(count, true) {}
    QStringList line(int index) override
    {
        QStringList cells;
        for (int c = 0; c < kColumns.size(); ++c)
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const QString csv = dir.filePath(QStringLiteral("rows.csv"));

    std::printf("\nStand report to PDF beside the same rows as CSV\n%-9s %10s %10s %10s %10s %10s\n", "rows",
                "PDF ms", "PDF us/row", "PDF KiB", "CSV ms", "CSV KiB");
    for (const int n : {10000, 30000, 100000}) {
        StandRows model(n);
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
                saver.setHeader(kColumns);
                saver.setSeparator(QStringLiteral(";"));
                return saver.save();
            },
            &ok);
        std::printf("%-9d %10.0f %10.1f %10lld %10.0f %10lld%s\n", n, pdfMs, pdfMs * 1000 / n,
                    QFileInfo(pdf).size() / 1024, csvMs, QFileInfo(csv).size() / 1024, ok ? "" : "  (CSV failed)");
    }
    return 0;
}
