#include "common/data/reports/ReportPreviewDialog.h"

#include "common/data/files/FileProgressDialog.h"
#include "common/data/files/LocationFilePathGetter.h"
#include "common/data/reports/ReportEngine.h"
#include "common/data/reports/ReportPageView.h"

#include <QAction>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>


namespace Common::Reports {

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 1000;

} // namespace

ReportPreviewDialog::ReportPreviewDialog(ReportEngine& engine, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_preview(new ReportPageView(this))
    , m_buttons(new QWidget(this))
{
    setWindowTitle(tr("Report preview"));
    auto* buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_printToPdf = addButton(tr("Print to PDF..."), QKeySequence::Print);
    connect(m_printToPdf, &QAction::triggered, this, &ReportPreviewDialog::onPrintToPdf);
    m_print = addButton(tr("Print..."), QKeySequence());
    connect(m_print, &QAction::triggered, this, &ReportPreviewDialog::onPrint);
    m_print->setVisible(engine.printVisible());
    buttons->addSpacing(style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent) * 2);
    m_previousPage = addButton(tr("Previous page"), Qt::Key_PageUp);
    connect(m_previousPage, &QAction::triggered, this, [this] { turnTo(m_preview->currentPage() - 1); });
    m_nextPage = addButton(tr("Next page"), Qt::Key_PageDown);
    connect(m_nextPage, &QAction::triggered, this, [this] { turnTo(m_preview->currentPage() + 1); });
    // The zoom buttons show signs, their names in their tool tips: the row
    // fits a small screen in the longer texts of Polish.
    connect(addButton(tr("Zoom in"), QKeySequence::ZoomIn, QStringLiteral("+")), &QAction::triggered, m_preview,
            &ReportPageView::zoomIn);
    connect(addButton(tr("Zoom out"), QKeySequence::ZoomOut, QStringLiteral("\u2212")), &QAction::triggered,
            m_preview, &ReportPageView::zoomOut);
    connect(addButton(tr("Fit width"), Qt::CTRL | Qt::Key_0), &QAction::triggered, m_preview,
            &ReportPageView::fitToWidth);
    m_pages = new QLabel(this);
    buttons->addWidget(m_pages);
    buttons->addStretch();
    m_close = addButton(tr("Close"), Qt::Key_Escape);
    connect(m_close, &QAction::triggered, this, &QDialog::reject);
    // The first and the last page have keys but no buttons.
    auto* first = new QAction(this);
    first->setShortcut(Qt::Key_Home);
    connect(first, &QAction::triggered, this, [this] { turnTo(1); });
    auto* last = new QAction(this);
    last->setShortcut(Qt::Key_End);
    connect(last, &QAction::triggered, this, [this] { turnTo(m_preview->pageCount()); });
    addActions({first, last});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_buttons);
    layout->addWidget(m_preview);
    resize(kWidth, kHeight);
    connect(m_preview, &ReportPageView::pageChanged, this, &ReportPreviewDialog::showCurrentPage);
    // The pages first, then the buttons in the Tab order.
    m_preview->setFocus();
}

ReportPreviewDialog::~ReportPreviewDialog() = default;

// An action of the dialog, so its shortcut works wherever the focus is, and a
// button for it that Tab reaches; its tool tip names the shortcut.
QAction* ReportPreviewDialog::addButton(const QString& text, const QKeySequence& shortcut, const QString& sign)
{
    auto* action = new QAction(text, this);
    action->setShortcut(shortcut);
    addAction(action);
    auto* button = new QPushButton(sign.isEmpty() ? text : sign, m_buttons);
    button->setAccessibleName(QString(text).remove(QStringLiteral("...")));
    // A push button is at least 80 wide by the style; a sign needs far less.
    if (!sign.isEmpty())
        button->setMaximumWidth(button->sizeHint().height() * 2);
    // No button stands for the dialog as a whole: Enter presses only the one
    // that has the focus (keyPressEvent), and none looks chosen without it.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    if (!shortcut.isEmpty())
        button->setToolTip(QStringLiteral("%1 (%2)").arg(QString(text).remove(QStringLiteral("...")),
                                                         shortcut.toString(QKeySequence::NativeText)));
    button->setProperty("action", QVariant::fromValue(static_cast<QObject*>(action)));
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, button, [button, action] {
        button->setVisible(action->isVisible());
        button->setEnabled(action->isEnabled());
    });
    m_buttons->layout()->addWidget(button);
    return action;
}

QPushButton* ReportPreviewDialog::buttonOf(const QAction* action) const
{
    for (QPushButton* button : m_buttons->findChildren<QPushButton*>()) {
        if (button->property("action").value<QObject*>() == action)
            return button;
    }
    return nullptr;
}

void ReportPreviewDialog::keyPressEvent(QKeyEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button && button->parentWidget() == m_buttons
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ReportPreviewDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_laidOut) {
        m_laidOut = true;
        layOut();
    }
}

void ReportPreviewDialog::layOut()
{
    // Where each page starts, a few bytes a page; a long report takes a
    // while, shown with Cancel, which closes the preview.
    FileProgressDialog progress(FileProgressDialog::Work::Report, m_engine.progressTimings());
    m_pageStarts = m_engine.paginate(&progress);
    if (m_pageStarts.isEmpty()) {
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    m_preview->setPages(m_pageStarts.size(), m_engine.pageSize(), [this](QPainter& painter, int index) {
        m_engine.paintPage(painter, m_pageStarts.at(index), index + 1);
    });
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
    QString error;
    FileProgressDialog progress(FileProgressDialog::Work::Save, m_engine.progressTimings());
    // A cancel says nothing and keeps the old file; only a written report's
    // folder is remembered.
    if (m_engine.printToPdf(fileName, &error, &progress))
        LocationFilePathGetter::storeDirectory(resultsKey, QFileInfo(fileName).absolutePath());
    else if (!error.isEmpty())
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
