/*
 * Holds a number that a spin box could not take, together with the range it was offered against.
 * offer starts the keeping and release ends it; in between, text and the step methods work from
 * the kept number. A number outside the range also replaces the field's tool tip, and the field's
 * own one is put back on release.
 */
#include "common/data/widgets/KeptFieldValue.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Common {

namespace {

// Without group separators, as the spin boxes write their own numbers.
QString numberText(QLocale locale, double value)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

KeptFieldValue::KeptFieldValue(QAbstractSpinBox* field)
    : m_field(field)
{
}

bool KeptFieldValue::offer(double given, double taken, double minimum, double maximum)
{
    // Released first so that the field's own tool tip is back before it is saved below; otherwise
    // an earlier range message would be saved as the field's own.
    release();
    if (given == taken)
        return false;
    m_value = given;
    m_minimum = minimum;
    m_maximum = maximum;
    m_marked = given < minimum || given > maximum;
    if (m_marked) {
        m_ownToolTip = m_field->toolTip();
        retranslate();
    }
    return true;
}

QString KeptFieldValue::text() const
{
    return m_value ? numberText(m_field->locale(), *m_value) : QString();
}

bool KeptFieldValue::release()
{
    if (!m_value)
        return false;
    m_value.reset();
    if (m_marked) {
        m_marked = false;
        m_field->setToolTip(m_ownToolTip);
    }
    return true;
}

QAbstractSpinBox::StepEnabled KeptFieldValue::stepsEnabled() const
{
    QAbstractSpinBox::StepEnabled enabled = QAbstractSpinBox::StepNone;
    // A kept 5 with a maximum of 2.5 can step down but not up.
    if (m_value && *m_value < m_maximum)
        enabled |= QAbstractSpinBox::StepUpEnabled;
    if (m_value && *m_value > m_minimum)
        enabled |= QAbstractSpinBox::StepDownEnabled;
    return enabled;
}

double KeptFieldValue::stepTarget(int steps, int decimals) const
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = valueOr(0.0) * scale;
    // Only the sign of steps counts, so ten steps move as far as one: with two decimals 2.125
    // scales to 212.5 and goes up to 2.13 or down to 2.12.
    const double next = (steps > 0 ? std::ceil(scaled) : std::floor(scaled)) / scale;
    return std::clamp(next, m_minimum, m_maximum);
}

void KeptFieldValue::retranslate()
{
    if (!m_marked)
        return;
    const QLocale locale = m_field->locale();
    m_field->setToolTip(QCoreApplication::translate("Common::KeptFieldValue",
                                                    "The stored value %1 lies outside this field's range "
                                                    "(%2 to %3). It is kept unless you change it.")
                            .arg(numberText(locale, *m_value), numberText(locale, m_minimum),
                                 numberText(locale, m_maximum)));
}

} // namespace Common
