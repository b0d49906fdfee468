/*
 * Connects the value-keeping spin box to the forms' field interface, passing reads and writes to
 * the base and value changes to sendInfo.
 */
#include "common/data/widgets/KivoSpinBox.h"

KivoSpinBox::KivoSpinBox(int minimum, int maximum, QWidget* parent)
    : KeptValueSpinBox<QSpinBox>(parent)
{
    // Set before the connection below, so a minimum above 0 raises the value without a report.
    setMinimum(minimum);
    setMaximum(maximum);
    QSpinBox* self = this;
    QObject::connect(self, QOverload<int>::of(&QSpinBox::valueChanged), self,
                     [this](int value) { emit sendInfo(kValueChanged, value); });
}

QVariant KivoSpinBox::getValue() const
{
    // A kept fraction is answered as such.
    if (holdsKeptValue())
        return keptOrValue();
    return value();
}

void KivoSpinBox::setValue(const QVariant& value)
{
    setKeptValue(value);
}

void KivoSpinBox::removeLimits()
{
    setRange(kUnlimitedMinimum, kUnlimitedMaximum);
}

void KivoSpinBox::takeShownValue()
{
    dropKeptValue();
}
