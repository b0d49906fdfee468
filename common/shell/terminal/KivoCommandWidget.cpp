/*
 * Lays out one command row and turns what is typed into the text to send. The button and the Enter
 * key both end in sendClicked(), which emits sendString() with outgoingText(); the row itself
 * sends nothing. The context menu only changes the field, whose textChanged handler then renews
 * the tool tip.
 */
#include "common/shell/terminal/KivoCommandWidget.h"

#include "common/data/widgets/KivoContextMenu.h"
#include "common/data/widgets/RecolouredIcon.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

// The menu is kept as a bare pointer and not adopted, so it must stay alive as long as the row may
// show it; null is allowed and leaves the field without a context menu.
KivoCommandWidget::KivoCommandWidget(QWidget* parent, KivoContextMenu* menu)
    : QWidget(parent)
    , m_horizontalLayout_2(new QHBoxLayout(this))
    , m_horizontalLayout(new QHBoxLayout)
    , m_command(new QLineEdit(this))
    , m_crlfBox(new QCheckBox(this))
    , m_sendButton(new QPushButton(this))
    , m_menu(menu)
{
    setObjectName(QStringLiteral("KivoCommandWidget"));
    setWindowTitle(QStringLiteral("Form"));
    m_horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_command->setObjectName(QStringLiteral("command"));
    m_crlfBox->setObjectName(QStringLiteral("crlfBox"));
    m_crlfBox->setChecked(true);
    m_crlfBox->setToolTip(QStringLiteral("CR/LF"));
    m_sendButton->setObjectName(QStringLiteral("sendButton"));
    m_sendButton->setIcon(Common::darkBlueIcon(QStringLiteral(":/direction-corner-top-left.svg")));
    m_horizontalLayout->addWidget(m_command, 1);
    m_horizontalLayout->addWidget(m_crlfBox);
    m_horizontalLayout->addWidget(m_sendButton);
    m_horizontalLayout_2->addLayout(m_horizontalLayout);

    m_command->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_command, &QLineEdit::customContextMenuRequested, this,
            &KivoCommandWidget::showContextMenu);
    connect(m_sendButton, &QPushButton::clicked, this, &KivoCommandWidget::sendClicked);
    // Enter in the field sends the row, as its button does.
    connect(m_command, &QLineEdit::returnPressed, this, &KivoCommandWidget::sendClicked);
    // A command longer than its line reads from its start, and whole in the
    // tool tip; while the user types the cursor stays where it is.
    connect(m_command, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_command->setToolTip(text);
        if (!m_command->hasFocus())
            m_command->setCursorPosition(0);
    });
}

QString KivoCommandWidget::outgoingText() const
{
    QString text = m_command->text();
    // Replaces the two typed characters, backslash and r, with one CR; the next line does the same
    // for LF. With the box ticked, ST followed by that escape goes out as ST CR CR LF, and an
    // empty field as CR LF.
    text.replace(QLatin1String("\\r"), QLatin1String("\r"));
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    if (m_crlfBox->isChecked())
        text += QLatin1String("\r\n");
    return text;
}

void KivoCommandWidget::showContextMenu(const QPoint& point)
{
    if (!m_menu)
        return;
    m_menu->execAt(m_command->mapToGlobal(point));
    // Read after the menu has run; an empty result keeps the typed command.
    const QString chosen = m_menu->selectedText();
    if (!chosen.isEmpty())
        m_command->setText(chosen);
}

void KivoCommandWidget::sendClicked()
{
    emit sendString(outgoingText());
}

#include "moc_KivoCommandWidget.cpp"
