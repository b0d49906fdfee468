#pragma once

#include "common/data/files/FileProgressDialog.h"
#include "common/data/reports/ReportDataManager.h"
#include "common/data/reports/ReportPageStart.h"
#include "common/data/reports/ReportTemplate.h"

#include <QObject>
#include <QVector>

class QPagedPaintDevice;
class QPageLayout;
class QPainter;

namespace Common::Reports {

// Fills a template with the values of its data manager, previews the report
// and prints it to PDF files.
class ReportEngine : public QObject
{
    Q_OBJECT
public:
    explicit ReportEngine(QObject* parent = nullptr);

    ReportDataManager* dataManager() { return &m_data; }

    // False when the file cannot be read or is not a template; the template
    // loaded before, if any, is kept then.
    bool loadFromFile(const QString& path);
    bool isLoaded() const { return m_loaded; }

    // Whether the preview offers printing on a printer besides printing to PDF.
    void setPrintVisible(bool visible) { m_printVisible = visible; }
    bool printVisible() const { return m_printVisible; }

    // When the preview's progress of a long report shows.
    void setProgressTimings(const FileProgressTimings& timings) { m_progressTimings = timings; }
    const FileProgressTimings& progressTimings() const { return m_progressTimings; }

    // The modal preview, from which the user prints to PDF files; returns when
    // it closes. Without a loaded template nothing opens.
    void previewReport();

    // Writes the report to a PDF file page by page, emitting printedToPDF once
    // the file is complete on disk. Unless it is, the file is left as it was
    // and error, when given, says why; it is empty when the user cancelled in
    // the progress, which shows the rows printed.
    bool printToPdf(const QString& fileName, QString* error = nullptr, IFileProgress* progress = nullptr);

    // The page of the template without margins, for any paged device.
    QPageLayout pageLayout() const;
    // The template's page in units of 0.1 mm.
    QSizeF pageSize() const { return m_template.page; }
    // Paints the report, with its rows shown in the progress when one is
    // given; the number of pages, 0 when the device refused or the user
    // cancelled.
    int render(QPagedPaintDevice& device, IFileProgress* progress = nullptr) const;

    // Where each page starts, laid out without painting, with the rows shown
    // in the progress when one is given; empty when the user cancelled.
    QVector<ReportPageStart> paginate(IFileProgress* progress = nullptr) const;
    // Paints one page of those paginate() gave, numbered from 1, on a device
    // that covers the page (see ReportRenderer::paintPage).
    void paintPage(QPainter& painter, const ReportPageStart& start, int number) const;

signals:
    void printedToPDF(QString fileName);

private:
    ReportDataManager m_data;
    ReportTemplate m_template;
    bool m_loaded = false;
    bool m_printVisible = true;
    FileProgressTimings m_progressTimings;
};

} // namespace Common::Reports
