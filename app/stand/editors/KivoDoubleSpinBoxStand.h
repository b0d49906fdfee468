#pragma once

#include "common/data/widgets/GetSetInterface.h"
#include "common/data/widgets/KeptValueSpinBox.h"

#include <QDoubleSpinBox>

// A decimal stand field with one range and one count of decimals per unit
// system; the form tells it the unit system. A value the stand holds that the
// field cannot take (more decimals, outside the range) is shown and answered
// as given until the user changes the field.
class KivoDoubleSpinBoxStand : public Common::KeptValueSpinBox<QDoubleSpinBox>,
                               public GetSetInterface
{
public:
    static constexpr quint16 kDefaultDecimals = 2;

    KivoDoubleSpinBoxStand(double imperialMin, double imperialMax, double metricMin,
                           double metricMax, QWidget* parent = nullptr);

    void setImperialDecimals(quint16 decimals);
    void setMetricDecimals(quint16 decimals);
    bool isImperialActive() const { return m_imperialActive; }

    QVariant getValue() const override;
    void setValue(const QVariant& value) override;
    // Kind 1 carries the unit system: 0 imperial, any other value metric.
    void applyInfo(int type, const QVariant& value) override;
    // From then on unit-system messages leave the range alone.
    void removeLimits() override;
    void takeShownValue() override;

private:
    void applyActiveSystem();

    double m_imperialMin;
    double m_imperialMax;
    double m_metricMin;
    double m_metricMax;
    quint16 m_imperialDecimals = kDefaultDecimals;
    quint16 m_metricDecimals = kDefaultDecimals;
    bool m_imperialActive = true;
    bool m_limitsLifted = false;
};
