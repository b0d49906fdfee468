#include "common/data/reports/ReportPreviewDialog.h"

#include "common/data/files/FileProgressDialog.h"
#include "common/data/files/LocationFilePathGetter.h"
#include "common/data/reports/ReportEngine.h"

#include <QAction>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace Common::Reports {

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 1000;

} // namespace

ReportPreviewDialog::ReportPreviewDialog(ReportEngine& engine, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_printer(new QPrinter(QPrinter::HighResolution))
{
    setWindowTitle(tr("Report preview"));
    m_printer->setFullPage(true);
    m_printer->setPageLayout(engine.pageLayout());
    m_preview = new QPrintPreviewWidget(m_printer, this);
    m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth);

    auto* bar = new QToolBar(this);
    m_printToPdf = bar->addAction(tr("Print to PDF..."), this, &ReportPreviewDialog::onPrintToPdf);
    m_print = bar->addAction(tr("Print..."), this, &ReportPreviewDialog::onPrint);
    m_print->setVisible(engine.printVisible());
    bar->addSeparator();
    m_previousPage = bar->addAction(tr("Previous page"), m_preview, [this] { turnTo(m_preview->currentPage() - 1); });
    m_nextPage = bar->addAction(tr("Next page"), m_preview, [this] { turnTo(m_preview->currentPage() + 1); });
    bar->addAction(tr("Zoom in"), m_preview, [this] { m_preview->zoomIn(); });
    bar->addAction(tr("Zoom out"), m_preview, [this] { m_preview->zoomOut(); });
    bar->addAction(tr("Fit width"), m_preview, &QPrintPreviewWidget::fitToWidth);
    m_pages = new QLabel(this);
    bar->addWidget(m_pages);
    bar->addSeparator();
    bar->addAction(tr("Close"), this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(m_preview);
    resize(kWidth, kHeight);

    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &ReportPreviewDialog::onPaintRequested);
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &ReportPreviewDialog::onPreviewChanged);
    // The widget tells no page change of its own: scrolling through the pages
    // moves its view's scroll bars, so the page count follows them.
    if (auto* view = m_preview->findChild<QGraphicsView*>()) {
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, &ReportPreviewDialog::showCurrentPage);
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ReportPreviewDialog::showCurrentPage);
    }
}

// The preview widget does not own its printer.
ReportPreviewDialog::~ReportPreviewDialog()
{
    delete m_preview;
    delete m_printer;
}

void ReportPreviewDialog::onPaintRequested(QPrinter* printer)
{
    // The preview holds every page: a long report takes a while, shown with
    // Cancel, which closes the preview.
    FileProgressDialog progress(FileProgressDialog::Work::Report, m_engine.progressTimings());
    if (m_engine.render(*printer, &progress) == 0)
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void ReportPreviewDialog::onPreviewChanged()
{
    showCurrentPage();
}

QString ReportPreviewDialog::pageText() const
{
    return m_pages->text();
}

void ReportPreviewDialog::turnTo(int page)
{
    m_preview->setCurrentPage(page);
    showCurrentPage();
}

void ReportPreviewDialog::showCurrentPage()
{
    m_pages->setText(tr("Page %1 of %2").arg(m_preview->currentPage()).arg(m_preview->pageCount()));
}

void ReportPreviewDialog::onPrintToPdf()
{
    QFileDialog dialog(this, tr("Print to PDF"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Beside the run's other results, never in the folder the program
    // started from, under a name that a later report does not take.
    const QString resultsKey = QString::fromLatin1(LocationFilePathGetter::kResultsKey);
    dialog.setDirectory(LocationFilePathGetter::lastDirectory(resultsKey));
    dialog.selectFile(proposedFileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();
    LocationFilePathGetter::storeDirectory(resultsKey, QFileInfo(fileName).absolutePath());
    QString error;
    FileProgressDialog progress(FileProgressDialog::Work::Save, m_engine.progressTimings());
    // A cancel says nothing and keeps the old file.
    if (!m_engine.printToPdf(fileName, &error, &progress) && !error.isEmpty())
        tellFailure(tr("The report could not be written to %1: %2").arg(QDir::toNativeSeparators(fileName), error));
}

QString ReportPreviewDialog::proposedFileName()
{
    return tr("Report") + QLatin1Char(' ')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm")) + QStringLiteral(".pdf");
}

void ReportPreviewDialog::onPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(m_engine.pageLayout());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (m_engine.render(printer) == 0)
        tellFailure(tr("The report could not be printed."));
}

void ReportPreviewDialog::tellFailure(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    // The text holds a path, which must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace Common::Reports

#include "moc_ReportPreviewDialog.cpp"
