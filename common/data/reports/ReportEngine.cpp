#include "common/data/reports/ReportEngine.h"

#include "common/data/files/WriteFileWrapper.h"
#include "common/data/reports/ReportPreviewDialog.h"
#include "common/data/reports/ReportRenderer.h"
#include "common/data/reports/ReportTemplateReader.h"

#include <QApplication>
#include <QBuffer>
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

int ReportEngine::render(QPagedPaintDevice& device) const
{
    ReportRenderer renderer(m_template, m_data);
    return renderer.render(device);
}

void ReportEngine::previewReport()
{
    if (!m_loaded)
        return;
    ReportPreviewDialog dialog(*this, QApplication::activeWindow());
    dialog.exec();
}

bool ReportEngine::printToPdf(const QString& fileName, QString* error)
{
    auto failed = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!m_loaded)
        return failed(tr("No report template is loaded."));
    // Written beside the target and renamed over it only once complete, so a
    // full disk or a failed write never leaves a half file that looks printed.
    WriteFileWrapper file;
    if (!file.open(fileName, false))
        return failed(file.errorString());
    // The PDF writer drops its output without a word once a write to its
    // device falls short: the report is made in memory, and only its whole
    // bytes, each one counted, go to the file.
    QByteArray pdf;
    int pages = 0;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setPageLayout(pageLayout());
        pages = render(writer);
    }
    if (pages == 0) {
        file.discard();
        return failed(tr("The report could not be drawn."));
    }
    if (!file.writeWhole(pdf))
        return failed(file.errorString());
    emit printedToPDF(fileName);
    return true;
}

} // namespace Common::Reports

#include "moc_ReportEngine.cpp"
