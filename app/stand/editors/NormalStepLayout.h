#pragma once

#include "app/communication/codec/StandInfo.h"
#include "app/stand/editors/AbstractLayout.h"
#include "app/stand/programs/NormalStep.h"

class KivoComboBox;
class KivoDoubleSpinBoxStand;
class KivoSpinBox;

namespace Ryn::Stand {

// One step of a Step program. Like the program forms, it reads a step back
// from its fields after showing it, so step() is what the user sees.
class NormalStepLayout : public AbstractLayout
{
    Q_OBJECT
public:
    NormalStepLayout(const StandInfo& limits, QWidget* parent = nullptr);

    void setStep(const NormalStep& step);
    NormalStep step() const { return m_step; }

public slots:
    void inputChanged() override;

private:
    // False when no direction is chosen.
    bool readFields(NormalStep& step) const;

    NormalStep m_step;
    bool m_loading = false;
    KivoDoubleSpinBoxStand* m_speed;
    KivoDoubleSpinBoxStand* m_distance;
    KivoDoubleSpinBoxStand* m_loadStop;
    KivoComboBox* m_direction;
    KivoSpinBox* m_holdTime;
};

} // namespace Ryn::Stand
