#include "app/stand/editors/KivoDoubleSpinBoxStand.h"

#include <QEvent>
#include <QLineEdit>

#include <limits>

KivoDoubleSpinBoxStand::KivoDoubleSpinBoxStand(double imperialMin, double imperialMax,
                                               double metricMin, double metricMax,
                                               QWidget* parent)
    : QDoubleSpinBox(parent)
    , m_imperialMin(imperialMin)
    , m_imperialMax(imperialMax)
    , m_metricMin(metricMin)
    , m_metricMax(metricMax)
    , m_kept(this)
{
    QDoubleSpinBox::setMaximum(imperialMax);
    QDoubleSpinBox::setMinimum(imperialMin);
    QDoubleSpinBox::setDecimals(kDefaultDecimals);
    QDoubleSpinBox* self = this;
    QObject::connect(lineEdit(), &QLineEdit::textEdited, self, [this] { releaseKept(); });
}

void KivoDoubleSpinBoxStand::setImperialDecimals(quint16 decimals)
{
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
    return QVariant(m_kept.valueOr(QDoubleSpinBox::value()));
}

void KivoDoubleSpinBoxStand::setValue(const QVariant& value)
{
    m_kept.release();
    const double given = value.toDouble();
    QDoubleSpinBox::setValue(given);
    // Shown again: the kept text replaces the rounded or bounded one.
    if (m_kept.offer(given, QDoubleSpinBox::value(), minimum(), maximum()))
        QDoubleSpinBox::setValue(QDoubleSpinBox::value());
}

void KivoDoubleSpinBoxStand::applyInfo(int type, const QVariant& value)
{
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
    if (m_kept.release())
        QDoubleSpinBox::setValue(QDoubleSpinBox::value());
}

QString KivoDoubleSpinBoxStand::textFromValue(double value) const
{
    return m_kept.isKept() && value == QDoubleSpinBox::value() ? m_kept.text()
                                                               : QDoubleSpinBox::textFromValue(value);
}

void KivoDoubleSpinBoxStand::stepBy(int steps)
{
    if (!m_kept.isKept()) {
        QDoubleSpinBox::stepBy(steps);
        return;
    }
    const double target = m_kept.stepTarget(steps, decimals());
    const double before = QDoubleSpinBox::value();
    m_kept.release();
    QDoubleSpinBox::setValue(target);
    // The field's own value may not change, but the kept value went.
    if (QDoubleSpinBox::value() == before)
        emit valueChanged(before);
}

QAbstractSpinBox::StepEnabled KivoDoubleSpinBoxStand::stepEnabled() const
{
    return m_kept.isKept() ? m_kept.stepsEnabled() : QDoubleSpinBox::stepEnabled();
}

void KivoDoubleSpinBoxStand::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_kept.retranslate();
    QDoubleSpinBox::changeEvent(event);
}

void KivoDoubleSpinBoxStand::releaseKept()
{
    if (m_kept.release())
        emit valueChanged(QDoubleSpinBox::value());
}
