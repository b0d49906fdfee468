#include "common/data/reports/ReportEngine.h"

#include "common/data/files/CheckedWriteDevice.h"
#include "common/data/files/IFileProgress.h"
#include "common/data/files/WriteFileWrapper.h"
#include "common/data/reports/ReportPreviewDialog.h"
#include "common/data/reports/ReportRenderer.h"
#include "common/data/reports/ReportTemplateReader.h"

#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>

namespace Common::Reports {

namespace {

constexpr qint64 kMaxTemplateBytes = 1 << 20;
constexpr double kUnitsPerMillimetre = 10;

} // namespace

ReportEngine::ReportEngine(QObject* parent)
    : QObject(parent)
{
}

bool ReportEngine::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxTemplateBytes)
        return false;
    ReportTemplate loaded;
    ReportTemplateReader reader;
    if (!reader.read(file.readAll(), &loaded))
        return false;
    m_template = loaded;
    m_loaded = true;
    return true;
}

QPageLayout ReportEngine::pageLayout() const
{
    const QPageSize size(m_template.page / kUnitsPerMillimetre, QPageSize::Millimeter);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
}

int ReportEngine::render(QPagedPaintDevice& device, IFileProgress* progress) const
{
    ReportRenderer renderer(m_template, m_data);
    if (!progress)
        return renderer.render(device);
    progress->start(renderer.rowTotal());
    const int pages = renderer.render(device, [progress](qint64 rows) { return progress->advance(rows); });
    progress->finish();
    return pages;
}

QVector<ReportPageStart> ReportEngine::paginate(IFileProgress* progress) const
{
    ReportRenderer renderer(m_template, m_data);
    if (!progress)
        return renderer.paginate();
    progress->start(renderer.rowTotal());
    QVector<ReportPageStart> pages = renderer.paginate([progress](qint64 rows) { return progress->advance(rows); });
    progress->finish();
    return pages;
}

void ReportEngine::paintPage(QPainter& painter, const ReportPageStart& start, int number) const
{
    ReportRenderer(m_template, m_data).paintPage(painter, start, number);
}

void ReportEngine::previewReport()
{
    if (!m_loaded)
        return;
    ReportPreviewDialog dialog(*this, QApplication::activeWindow());
    dialog.exec();
}

bool ReportEngine::printToPdf(const QString& fileName, QString* error, IFileProgress* progress)
{
    auto failed = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!m_loaded)
        return failed(tr("No report template is loaded."));
    // Written beside the target and renamed over it only once complete, so a
    // full disk, a failed write or a cancel never leaves a half file that
    // looks printed.
    WriteFileWrapper file;
    if (!file.open(fileName, false))
        return failed(file.errorString());
    // The PDF writer hands each page to the file as it is done, and drops the
    // rest of its output without a word once a write falls short: the checked
    // device retries short writes and keeps the first failure, which ends the
    // report at the next look at its progress.
    CheckedWriteDevice device(*file.device());
    device.open(QIODevice::WriteOnly);
    ReportRenderer renderer(m_template, m_data);
    bool cancelled = false;
    int pages = 0;
    {
        QPdfWriter writer(&device);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setPageLayout(pageLayout());
        if (progress)
            progress->start(renderer.rowTotal());
        pages = renderer.render(writer, [&](qint64 rows) {
            if (device.failed())
                return false;
            cancelled = progress && !progress->advance(rows);
            return !cancelled;
        });
        if (progress)
            progress->finish();
    }
    if (cancelled || device.failed() || pages == 0) {
        file.discard();
        if (cancelled)
            return failed(QString());
        return failed(device.failed() ? device.errorString() : tr("The report could not be drawn."));
    }
    if (!file.close())
        return failed(file.errorString());
    emit printedToPDF(fileName);
    return true;
}

} // namespace Common::Reports

#include "moc_ReportEngine.cpp"
