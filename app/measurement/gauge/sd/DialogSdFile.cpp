/*
 * Shows one file from the SD card read-only and offers to save it or use its data. The text is set
 * once, when the window is built, and the save and use buttons forward to the logic. The window
 * acts on one answer only, the result of using the data: a refusal appears in m_refusal above the
 * buttons, and the window stays open either way.
 */
#include "app/measurement/gauge/sd/DialogSdFile.h"

#include "app/measurement/gauge/sd/FileDialogLogic.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

namespace Ryn::Fg::Sd {

// m_refusal is a member because later clicks change it; the other widgets are locals owned by the
// dialog as their parent.
DialogSdFile::DialogSdFile(IFileDialogLogic& logic, QWidget* parent)
    : QDialog(parent), m_logic(logic), m_refusal(new QLabel(this))
{
    setObjectName(QStringLiteral("Ryn__Fg__Sd__DialogSdFile"));
    resize(400, 300);
    setWindowTitle(tr("Preview"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto* name = new QLabel(this);
    name->setObjectName(QStringLiteral("labelFileName"));
    name->setTextFormat(Qt::PlainText);
    name->setText(QString::fromUtf8(logic.fileName()));
    auto* content = new QTextBrowser(this);
    content->setObjectName(QStringLiteral("fielContent"));
    content->setReadOnly(true);
    QFont font(QStringLiteral("Consolas"));
    font.setStyleHint(QFont::Monospace); // where Consolas is missing
    content->setFont(font);
    const QByteArray text = FileDialogLogic::fileBytes(logic.fileData());
    // The size is passed along, so a zero byte inside the file does not cut the preview short.
    // setPlainText keeps markup in the file from being interpreted.
    content->setPlainText(QString::fromUtf8(text.constData(), text.size()));

    auto* save = new QPushButton(tr("Save file"), this);
    save->setObjectName(QStringLiteral("buttonSaveData"));
    auto* use = new QPushButton(tr("Use file data"), this);
    use->setObjectName(QStringLiteral("buttonUseData"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("buttonClose"));
    grid->addWidget(name, 0, 0, 1, 3);
    grid->addWidget(content, 1, 0, 1, 3);
    m_refusal->setObjectName(QStringLiteral("labelRefusal"));
    m_refusal->setTextFormat(Qt::PlainText);
    m_refusal->setWordWrap(true);
    m_refusal->hide();
    grid->addWidget(m_refusal, 2, 0, 1, 3);
    grid->addWidget(save, 3, 0, 1, 1);
    grid->addWidget(use, 3, 1, 1, 1);
    grid->addWidget(close, 3, 2, 1, 1);

    connect(close, &QPushButton::clicked, this, &DialogSdFile::onCloseClicked);
    connect(save, &QPushButton::clicked, this, &DialogSdFile::onSaveClicked);
    connect(use, &QPushButton::clicked, this, &DialogSdFile::onUseClicked);
}

void DialogSdFile::onCloseClicked()
{
    close();
}

void DialogSdFile::onSaveClicked()
{
    m_logic.onSaveClicked();
}

void DialogSdFile::onUseClicked()
{
    // Not taken, the run stays as it was: the user hears why.
    QString why;
    // There is no default: a value added to Use without a case here would leave why empty and look
    // the same as Taken.
    switch (m_logic.onUseClicked()) {
    case IFileDialogLogic::Use::Taken:
        break;
    case IFileDialogLogic::Use::Unusable:
        why = tr("This file cannot be used: one of its lines cannot be read.");
        break;
    case IFileDialogLogic::Use::NoSamples:
        why = tr("This file holds no samples to use.");
        break;
    }
    m_refusal->setText(why);
    // Taken leaves why empty, which also hides the message of an earlier refused click.
    m_refusal->setVisible(!why.isEmpty());
}

} // namespace Ryn::Fg::Sd

#include "moc_DialogSdFile.cpp"
