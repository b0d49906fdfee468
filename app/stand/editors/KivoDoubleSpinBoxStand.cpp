/*
 * Runs a decimal spin box with two ranges and two decimal counts, of which the set for the active
 * unit system is applied to the Qt widget. It starts in imperial, and applyInfo() switches the
 * set. Values pass through the kept-value base, so reading gives the kept value if there is one.
 */
#include "app/stand/editors/KivoDoubleSpinBoxStand.h"

#include <limits>

KivoDoubleSpinBoxStand::KivoDoubleSpinBoxStand(double imperialMin, double imperialMax,
                                               double metricMin, double metricMax,
                                               QWidget* parent)
    : KeptValueSpinBox<QDoubleSpinBox>(parent)
    , m_imperialMin(imperialMin)
    , m_imperialMax(imperialMax)
    , m_metricMin(metricMin)
    , m_metricMax(metricMax)
{
    QDoubleSpinBox::setMaximum(imperialMax);
    QDoubleSpinBox::setMinimum(imperialMin);
    QDoubleSpinBox::setDecimals(kDefaultDecimals);
}

void KivoDoubleSpinBoxStand::setImperialDecimals(quint16 decimals)
{
    // Stored in either case, but applied only while imperial is active; otherwise
    // applyActiveSystem() uses it at the next switch.
    m_imperialDecimals = decimals;
    if (m_imperialActive)
        QDoubleSpinBox::setDecimals(decimals);
}

void KivoDoubleSpinBoxStand::setMetricDecimals(quint16 decimals)
{
    m_metricDecimals = decimals;
    if (!m_imperialActive)
        QDoubleSpinBox::setDecimals(decimals);
}

QVariant KivoDoubleSpinBoxStand::getValue() const
{
    return QVariant(keptOrValue());
}

void KivoDoubleSpinBoxStand::setValue(const QVariant& value)
{
    setKeptValue(value);
}

void KivoDoubleSpinBoxStand::applyInfo(int type, const QVariant& value)
{
    // Once the limits are lifted the decimals and the active system stay as they are too, because
    // the whole message is dropped.
    if (m_limitsLifted || type != kIndexInfo)
        return;
    m_imperialActive = value.toInt() == 0;
    applyActiveSystem();
}

void KivoDoubleSpinBoxStand::removeLimits()
{
    QDoubleSpinBox::setMinimum(std::numeric_limits<double>::min());
    QDoubleSpinBox::setMaximum(std::numeric_limits<double>::max());
    m_limitsLifted = true;
}

void KivoDoubleSpinBoxStand::applyActiveSystem()
{
    if (m_imperialActive) {
        QDoubleSpinBox::setMinimum(m_imperialMin);
        QDoubleSpinBox::setMaximum(m_imperialMax);
        QDoubleSpinBox::setDecimals(m_imperialDecimals);
    } else {
        QDoubleSpinBox::setMinimum(m_metricMin);
        QDoubleSpinBox::setMaximum(m_metricMax);
        QDoubleSpinBox::setDecimals(m_metricDecimals);
    }
}

void KivoDoubleSpinBoxStand::takeShownValue()
{
    // From here on getValue() answers with what the spin box itself holds.
    dropKeptValue();
}
