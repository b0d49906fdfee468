/*
 * Gives the value dialogs their confirmed flag and neutral defaults for the value methods. The
 * text methods go through the virtual value methods, so a subclass that overrides those has both
 * pairs working.
 */
#include "common/data/dialogs/KivoAbstractDialog.h"

#include <QShowEvent>

namespace Common::KivoModel {

KivoAbstractDialog::KivoAbstractDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

QString KivoAbstractDialog::value() const
{
    return QString();
}

// Does not look at the flag: a subclass whose Confirm should count has to override this.
bool KivoAbstractDialog::isConfirmed() const
{
    return false;
}

void KivoAbstractDialog::setValue(const QString&)
{
}

void KivoAbstractDialog::setText(const QString& text)
{
    setValue(text);
}

QString KivoAbstractDialog::text() const
{
    return value();
}

QVariant KivoAbstractDialog::variantValue() const
{
    return QVariant();
}

void KivoAbstractDialog::setVariantValue(const QVariant&)
{
}

// A spontaneous event comes from the window system, such as on restoring a minimised window, and
// is no new opening.
void KivoAbstractDialog::showEvent(QShowEvent* event)
{
    // Each opening starts unconfirmed, so a later Escape is no Confirm.
    if (!event->spontaneous())
        confirmed = false;
    QDialog::showEvent(event);
}

void KivoAbstractDialog::confirm()
{
    confirmed = true;
    close();
}

void KivoAbstractDialog::cancel()
{
    confirmed = false;
    close();
}

} // namespace Common::KivoModel
