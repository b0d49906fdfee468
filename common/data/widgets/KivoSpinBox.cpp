#include "common/data/widgets/KivoSpinBox.h"

KivoSpinBox::KivoSpinBox(int minimum, int maximum, QWidget* parent)
    : QSpinBox(parent)
{
    setMinimum(minimum);
    setMaximum(maximum);
    QSpinBox* self = this;
    QObject::connect(self, QOverload<int>::of(&QSpinBox::valueChanged), self,
                     [this](int value) { emit sendInfo(kValueChanged, value); });
}

QVariant KivoSpinBox::getValue() const
{
    return value();
}

void KivoSpinBox::setValue(const QVariant& value)
{
    QSpinBox::setValue(value.toInt());
}

void KivoSpinBox::removeLimits()
{
    setRange(kUnlimitedMinimum, kUnlimitedMaximum);
}
