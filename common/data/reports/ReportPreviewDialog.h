#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;

namespace Common::Reports {

class ReportEngine;

// The report's pages at a zoom the user picks, with printing to a PDF file
// and, when the engine allows it, to a printer. Results are not editable here.
class ReportPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ReportPreviewDialog(ReportEngine& engine, QWidget* parent = nullptr);
    ~ReportPreviewDialog() override;

    QPrintPreviewWidget* preview() const { return m_preview; }
    QAction* printToPdfAction() const { return m_printToPdf; }
    QAction* printAction() const { return m_print; }
    QAction* previousPageAction() const { return m_previousPage; }
    QAction* nextPageAction() const { return m_nextPage; }
    QString pageText() const;
    // The name Print to PDF offers: the word for a report and the time.
    static QString proposedFileName();

private slots:
    void onPaintRequested(QPrinter* printer);
    void onPrintToPdf();
    void onPrint();
    void onPreviewChanged();
    void showCurrentPage();

private:
    void turnTo(int page);
    void tellFailure(const QString& text);

    ReportEngine& m_engine;
    QPrinter* m_printer;
    QPrintPreviewWidget* m_preview;
    QAction* m_printToPdf;
    QAction* m_print;
    QAction* m_previousPage;
    QAction* m_nextPage;
    QLabel* m_pages;
};

} // namespace Common::Reports
