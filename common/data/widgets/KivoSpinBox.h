#pragma once

#include "common/data/widgets/GetSetInterface.h"

#include <QSpinBox>

class KivoSpinBox : public QSpinBox, public GetSetInterface
{
public:
    static constexpr int kUnlimitedMinimum = -999999999;
    static constexpr int kUnlimitedMaximum = 999999999;

    KivoSpinBox(int minimum, int maximum, QWidget* parent = nullptr);

    QVariant getValue() const override;
    void setValue(const QVariant& value) override;
    void removeLimits() override;
};
