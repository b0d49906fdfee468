#include "common/data/widgets/KivoSpinBox.h"

#include <QEvent>
#include <QLineEdit>

KivoSpinBox::KivoSpinBox(int minimum, int maximum, QWidget* parent)
    : QSpinBox(parent)
    , m_kept(this)
{
    setMinimum(minimum);
    setMaximum(maximum);
    QSpinBox* self = this;
    QObject::connect(self, QOverload<int>::of(&QSpinBox::valueChanged), self,
                     [this](int value) { emit sendInfo(kValueChanged, value); });
    QObject::connect(lineEdit(), &QLineEdit::textEdited, self, [this] { releaseKept(); });
}

QVariant KivoSpinBox::getValue() const
{
    if (m_kept.isKept())
        return m_kept.valueOr(value());
    return value();
}

void KivoSpinBox::setValue(const QVariant& value)
{
    m_kept.release();
    QSpinBox::setValue(value.toInt());
    // Shown again: the kept text replaces the rounded one.
    if (m_kept.offer(value.toDouble(), this->value(), minimum(), maximum()))
        QSpinBox::setValue(this->value());
}

void KivoSpinBox::removeLimits()
{
    setRange(kUnlimitedMinimum, kUnlimitedMaximum);
}

void KivoSpinBox::takeShownValue()
{
    if (m_kept.release())
        QSpinBox::setValue(value());
}

QString KivoSpinBox::textFromValue(int value) const
{
    return m_kept.isKept() && value == this->value() ? m_kept.text() : QSpinBox::textFromValue(value);
}

void KivoSpinBox::stepBy(int steps)
{
    if (!m_kept.isKept()) {
        QSpinBox::stepBy(steps);
        return;
    }
    const int target = int(m_kept.stepTarget(steps, 0));
    const int before = value();
    m_kept.release();
    QSpinBox::setValue(target);
    // The field's own value may not change, but the kept value went.
    if (value() == before)
        emit valueChanged(value());
}

QAbstractSpinBox::StepEnabled KivoSpinBox::stepEnabled() const
{
    return m_kept.isKept() ? m_kept.stepsEnabled() : QSpinBox::stepEnabled();
}

void KivoSpinBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_kept.retranslate();
    QSpinBox::changeEvent(event);
}

void KivoSpinBox::releaseKept()
{
    if (m_kept.release())
        emit valueChanged(value());
}
