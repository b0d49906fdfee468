/*
 * Edits a text that lives only in the text edit. Both setters fill it and both getters read it
 * back without formatting, so a value set as "<b>a</b>" is returned as "a".
 */
#include "common/data/dialogs/ExtendedLineDialog.h"

#include "ui_ExtendedLineDialog.h"

namespace Common::KivoModel {

ExtendedLineDialog::ExtendedLineDialog(QWidget* parent)
    : KivoAbstractDialog(parent)
    , m_ui(std::make_unique<Ui::ExtendedLineDialog>())
{
    m_ui->setupUi(this);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &ExtendedLineDialog::cancel);
    connect(m_ui->confirmButton, &QPushButton::clicked, this, &ExtendedLineDialog::confirm);
}

// The Ui class is complete only in this source, and the unique_ptr needs that to delete it.
ExtendedLineDialog::~ExtendedLineDialog() = default;

QString ExtendedLineDialog::value() const
{
    return m_ui->textEdit->toPlainText();
}

bool ExtendedLineDialog::isConfirmed() const
{
    return confirmed;
}

void ExtendedLineDialog::setValue(const QString& value)
{
    m_ui->textEdit->setText(value);
}

QVariant ExtendedLineDialog::variantValue() const
{
    return value();
}

void ExtendedLineDialog::setVariantValue(const QVariant& value)
{
    // A variant that does not convert to a string gives an empty text, which clears the edit.
    m_ui->textEdit->setText(value.toString());
}

void ExtendedLineDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    KivoAbstractDialog::changeEvent(event);
}

} // namespace Common::KivoModel

#include "moc_ExtendedLineDialog.cpp"
