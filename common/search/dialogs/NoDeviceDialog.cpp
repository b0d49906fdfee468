/*
 * Builds the small notice shown when a search has found nothing, with Help and OK buttons under
 * the text. OK accepts the dialog, while Help runs the tutorial as a modal dialog of its own and
 * leaves the notice open.
 */
#include "common/search/dialogs/NoDeviceDialog.h"

#include "common/shell/messages/WidgetPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Common {

NoDeviceDialog::NoDeviceDialog(QWidget* parent)
    : QDialog(parent), m_helpButton(new QPushButton(this)), m_okButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("NoDeviceDialog"));
    // Only a starting size: the layout enforces a larger minimum if translated texts need one.
    resize(263, 84);
    setWindowTitle(tr("Search Engine"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* label = new QLabel(tr("No device found"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    m_helpButton->setObjectName(QStringLiteral("helpButton"));
    m_helpButton->setText(tr("Help"));
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setText(tr("OK"));
    buttons->addWidget(m_helpButton);
    buttons->addWidget(m_okButton);
    // The row was made without a parent; the outer layout takes ownership of it here.
    layout->addLayout(buttons);
    // Return closes the notice; only a press of Help opens the tutorial.
    m_helpButton->setAutoDefault(false);
    m_okButton->setDefault(true);
    m_okButton->setFocus();

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Each press runs the same member object, so closing the tutorial only hides it.
    connect(m_helpButton, &QPushButton::clicked, &m_tutorial, &QDialog::exec);
    if (parent)
        centerOverParent(this, parent);
}

} // namespace Common

#include "moc_NoDeviceDialog.cpp"
