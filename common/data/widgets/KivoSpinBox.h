#pragma once

#include "common/data/widgets/GetSetInterface.h"
#include "common/data/widgets/KeptValueSpinBox.h"

#include <QSpinBox>

// A whole-number field. A value it cannot take (a fraction, a number outside
// its range) is shown and answered as given until the user changes the field.
class KivoSpinBox : public Common::KeptValueSpinBox<QSpinBox>, public GetSetInterface
{
public:
    static constexpr int kUnlimitedMinimum = -999999999;
    static constexpr int kUnlimitedMaximum = 999999999;

    KivoSpinBox(int minimum, int maximum, QWidget* parent = nullptr);

    QVariant getValue() const override;
    void setValue(const QVariant& value) override;
    void removeLimits() override;
    void takeShownValue() override;
};
