/*
 * Builds the SD card window and translates between its widgets and the logic. Clicks go out as
 * readFileList, readFileData and cancelFileData, and the logic answers through the IDialog methods
 * that set the list, the status, the buttons and the progress. Whether a request may run is for
 * the logic to decide; the window only remembers in m_busy that its controls are off. The logic
 * already calls back into the window before the constructor returns.
 */
#include "app/measurement/gauge/sd/DialogSdCard.h"

#include "app/measurement/gauge/sd/IDialogLogic.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace Ryn::Fg::Sd {

namespace {

QPushButton* button(const char* name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

DialogSdCard::DialogSdCard(IDialogLogic& logic, QWidget* parent)
    : QDialog(parent), m_logic(logic)
{
    setObjectName(QStringLiteral("Ryn__Fg__Sd__DialogSdCard"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("SD"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_labelStatus = new QLabel(this);
    m_labelStatus->setObjectName(QStringLiteral("labelStatus"));
    // Plain text, so that a status is not read as markup.
    m_labelStatus->setTextFormat(Qt::PlainText);
    // A long status breaks into lines rather than widening the dialog.
    m_labelStatus->setWordWrap(true);
    m_fileList = new QListWidget(this);
    m_fileList->setObjectName(QStringLiteral("fileList"));
    m_buttonReadFileList = button("buttonReadFileList", tr("Read file list"), this);
    m_buttonReadFileData = button("buttonReadFileData", tr("Preview file"), this);
    m_buttonClose = button("buttonClose", tr("Close"), this);
    grid->addWidget(m_labelStatus, 0, 0, 1, 3);
    grid->addWidget(m_fileList, 1, 0, 1, 3);
    grid->addWidget(m_buttonReadFileList, 2, 0, 1, 1);
    grid->addWidget(m_buttonReadFileData, 2, 1, 1, 1);
    grid->addWidget(m_buttonClose, 2, 2, 1, 1);

    m_labelProgress = new QLabel(this);
    m_labelProgress->setObjectName(QStringLiteral("labelProgress"));
    m_labelProgress->setTextFormat(Qt::PlainText);
    m_progressRead = new QProgressBar(this);
    m_progressRead->setObjectName(QStringLiteral("progressRead"));
    m_buttonCancelRead = button("buttonCancelRead", tr("Cancel"), this);
    // Under the buttons, "Cancel" under "Close"; the count has a row of its
    // own, so that a growing number never widens the dialog.
    grid->addWidget(m_labelProgress, 3, 0, 1, 3);
    grid->addWidget(m_progressRead, 4, 0, 1, 2);
    grid->addWidget(m_buttonCancelRead, 4, 2, 1, 1);
    // Hidden until a file read starts; hidden widgets take no room in the grid.
    showReadProgress(false);

    connect(m_buttonClose, &QPushButton::clicked, this, &QDialog::close);
    connect(m_buttonReadFileList, &QPushButton::clicked, this, [this] { m_logic.readFileList(); });
    connect(m_buttonReadFileData, &QPushButton::clicked, this, &DialogSdCard::onReadDataClicked);
    connect(m_buttonCancelRead, &QPushButton::clicked, this, [this] { m_logic.cancelFileData(); });
    connect(m_fileList, &QListWidget::itemDoubleClicked, this, &DialogSdCard::onItemDoubleClick);
    connect(m_fileList, &QListWidget::itemSelectionChanged, this,
            &DialogSdCard::onSelectionChanged);
    // Nothing is selected yet, so this turns "Preview file" off.
    onSelectionChanged();

    // Last, because start calls back at once into setStatusText and setControlsEnabled, which need
    // the widgets above. Attaching comes before start, since the logic drops its output while it
    // has no dialog.
    m_logic.setDialog(this);
    m_logic.start();
}

void DialogSdCard::setFileList(const QByteArrayList& names)
{
    m_fileList->clear();
    const QIcon icon(QString::fromLatin1(kFileIcon));
    // Each item adds itself to the list, which owns it. Its text must stay the bare name:
    // onReadDataClicked sends it back as the file to read.
    for (const QByteArray& name : names)
        new QListWidgetItem(icon, QString::fromUtf8(name), m_fileList);
}

void DialogSdCard::setStatusText(const QString& text)
{
    m_labelStatus->setText(text);
}

void DialogSdCard::setControlsEnabled(bool enabled)
{
    // "Close" stays: it cancels a file read, and a list read is given up.
    m_busy = !enabled;
    m_buttonReadFileList->setEnabled(enabled);
    m_buttonReadFileData->setEnabled(enabled);
    // Runs last: "Preview file" also needs a selected file, and the line above would leave it on
    // without one.
    onSelectionChanged();
}

void DialogSdCard::showReadProgress(bool shown)
{
    m_labelProgress->setVisible(shown);
    m_progressRead->setVisible(shown);
    m_buttonCancelRead->setVisible(shown);
}

void DialogSdCard::setCancelEnabled(bool enabled)
{
    m_buttonCancelRead->setEnabled(enabled);
}

void DialogSdCard::setReadProgress(int linesReceived, int linesExpected)
{
    if (linesExpected < 0) {
        // Busy until the file's header tells how long it is.
        m_progressRead->setRange(0, 0);
        m_labelProgress->setText(tr("Lines received: %1").arg(linesReceived));
        return;
    }
    m_progressRead->setRange(0, linesExpected);
    // QProgressBar ignores a value outside its range, hence the cap: 12 lines with 10 expected put
    // the bar at 10, while the label says 12 of 10.
    m_progressRead->setValue(std::min(linesReceived, linesExpected));
    m_labelProgress->setText(tr("Lines received: %1 of %2").arg(linesReceived).arg(linesExpected));
}

void DialogSdCard::onSelectionChanged()
{
    // Never enables anything while a request is outstanding.
    m_buttonReadFileData->setEnabled(!m_busy && !m_fileList->selectedItems().isEmpty());
}

void DialogSdCard::onReadDataClicked()
{
    const QList<QListWidgetItem*> selected = m_fileList->selectedItems();
    if (!selected.isEmpty())
        m_logic.readFileData(selected.first()->text().toUtf8());
}

void DialogSdCard::onItemDoubleClick(QListWidgetItem*)
{
    // A double click gets here even while the controls are off; DialogLogic then ignores the
    // request, being not Idle or on hold.
    onReadDataClicked();
}

void DialogSdCard::reject()
{
    // Escape, "Close" and the title bar end here too.
    if (m_busy)
        m_logic.cancelFileData();
    QDialog::reject();
}

void DialogSdCard::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent calls reject on a visible dialog, so the cancel can be asked for twice;
    // DialogLogic ignores the second, being in Cancelling by then. m_busy is also true during a
    // list read or a hold, where cancelFileData does nothing.
    if (m_busy)
        m_logic.cancelFileData();
    QDialog::closeEvent(event);
}

} // namespace Ryn::Fg::Sd

#include "moc_DialogSdCard.cpp"
