#pragma once

#include "common/data/reports/ReportDataManager.h"
#include "common/data/reports/ReportTemplate.h"

#include <QObject>

class QPagedPaintDevice;
class QPageLayout;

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

    // The modal preview, from which the user prints to PDF files; returns when
    // it closes. Without a loaded template nothing opens.
    void previewReport();

    // Writes the report to a PDF file, emitting printedToPDF once the file is
    // complete on disk. On failure the file is left as it was and error, when
    // given, says why.
    bool printToPdf(const QString& fileName, QString* error = nullptr);

    // The page of the template without margins, for any paged device.
    QPageLayout pageLayout() const;
    // Paints the report; the number of pages, 0 when the device refused.
    int render(QPagedPaintDevice& device) const;

signals:
    void printedToPDF(QString fileName);

private:
    ReportDataManager m_data;
    ReportTemplate m_template;
    bool m_loaded = false;
    bool m_printVisible = true;
};

} // namespace Common::Reports
