#pragma once

#include "app/communication/codec/StandInfo.h"
#include "app/stand/editors/AbstractLayout.h"
#include "app/stand/programs/NormalStep.h"
#include "app/stand/programs/UnitOrigins.h"

class KivoComboBox;
class KivoDoubleSpinBoxStand;
class KivoSpinBox;

namespace Ryn::Stand {

// One step of a Step program. Like the program forms, only a field the user
// changes writes into the step: a loaded value stays as it came, though the
// field rounds what it shows.
class NormalStepLayout : public AbstractLayout
{
    Q_OBJECT
public:
    NormalStepLayout(const StandInfo& limits, QWidget* parent = nullptr);

    void setStep(const NormalStep& step);
    // A step moved from another form keeps where its values came from.
    void setStep(const NormalStep& step, const UnitOrigins& origins);
    const UnitOrigins& origins() const { return m_origins; }
    NormalStep step() const { return m_step; }
    // Converts the step from where its values came, so switching back gives
    // them exactly.
    void convertUnitSystem(UnitSystem unitSystem);
    // The step becomes what the fields show (a step the program made up).
    void adoptShownValues();
    QSize minimumSizeHint() const override;

public slots:
    void inputChanged() override;

private:
    void showStep();
    // False when no direction is chosen.
    bool readFields(NormalStep& step) const;

    StandInfo m_limits;
    NormalStep m_step;
    UnitOrigins m_origins;
    bool m_loading = false;
    KivoDoubleSpinBoxStand* m_speed;
    KivoDoubleSpinBoxStand* m_distance;
    KivoDoubleSpinBoxStand* m_loadStop;
    KivoComboBox* m_direction;
    KivoSpinBox* m_holdTime;
};

} // namespace Ryn::Stand
