#pragma once

#include "common/data/reports/ReportPageStart.h"

#include <QDialog>
#include <QVector>

class QAction;
class QLabel;
class QPushButton;

namespace Common::Reports {

class ReportEngine;
class ReportPageView;

// The report's pages at a zoom the user picks, with printing to a PDF file
// and, when the engine allows it, to a printer. Results are not editable here.
// The report is laid out once as it opens (where each page starts) and each
// page is drawn only when it comes into view. Every action is a button in the
// Tab order, with its shortcut: Ctrl+P prints to PDF, Page Up and Page Down
// turn the pages, Home and End go to the first and the last, Escape closes.
class ReportPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ReportPreviewDialog(ReportEngine& engine, QWidget* parent = nullptr);
    ~ReportPreviewDialog() override;

    ReportPageView* preview() const { return m_preview; }
    QAction* printToPdfAction() const { return m_printToPdf; }
    QAction* printAction() const { return m_print; }
    QAction* previousPageAction() const { return m_previousPage; }
    QAction* nextPageAction() const { return m_nextPage; }
    QAction* closeAction() const { return m_close; }
    QPushButton* buttonOf(const QAction* action) const;
    QString pageText() const;
    // The name Print to PDF offers: the word for a report and the time.
    static QString proposedFileName();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void onPrintToPdf();
    void onPrint();
    void showCurrentPage();

private:
    // A button shows the text, or the sign when one is given.
    QAction* addButton(const QString& text, const QKeySequence& shortcut, const QString& sign = QString());
    void layOut();
    void turnTo(int page);
    void tellFailure(const QString& text);

    ReportEngine& m_engine;
    ReportPageView* m_preview;
    QVector<ReportPageStart> m_pageStarts;
    bool m_laidOut = false;
    QWidget* m_buttons;
    QAction* m_printToPdf;
    QAction* m_print;
    QAction* m_previousPage;
    QAction* m_nextPage;
    QAction* m_close = nullptr;
    QLabel* m_pages;
};

} // namespace Common::Reports
