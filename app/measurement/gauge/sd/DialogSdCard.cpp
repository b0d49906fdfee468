#include "app/measurement/gauge/sd/DialogSdCard.h"

#include "app/measurement/gauge/sd/IDialogLogic.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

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
    m_labelStatus->setTextFormat(Qt::PlainText);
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

    connect(m_buttonClose, &QPushButton::clicked, this, &QDialog::close);
    connect(m_buttonReadFileList, &QPushButton::clicked, this, [this] { m_logic.readFileList(); });
    connect(m_buttonReadFileData, &QPushButton::clicked, this, &DialogSdCard::onReadDataClicked);
    connect(m_fileList, &QListWidget::itemDoubleClicked, this, &DialogSdCard::onItemDoubleClick);
    connect(m_fileList, &QListWidget::itemSelectionChanged, this,
            &DialogSdCard::onSelectionChanged);
    onSelectionChanged();

    m_logic.setDialog(this);
    m_logic.start();
}

void DialogSdCard::setFileList(const QByteArrayList& names)
{
    m_fileList->clear();
    const QIcon icon(QString::fromLatin1(kFileIcon));
    for (const QByteArray& name : names)
        new QListWidgetItem(icon, QString::fromUtf8(name), m_fileList);
}

void DialogSdCard::setStatusText(const QString& text)
{
    m_labelStatus->setText(text);
}

void DialogSdCard::setControlsEnabled(bool enabled)
{
    m_busy = !enabled;
    m_buttonClose->setEnabled(enabled);
    m_buttonReadFileList->setEnabled(enabled);
    m_buttonReadFileData->setEnabled(enabled);
    onSelectionChanged();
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
    onReadDataClicked();
}

void DialogSdCard::reject()
{
    // Escape and the title bar end here too.
    if (!m_busy)
        QDialog::reject();
}

void DialogSdCard::closeEvent(QCloseEvent* event)
{
    if (m_busy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace Ryn::Fg::Sd

#include "moc_DialogSdCard.cpp"
