#pragma once

#include "app/communication/codec/StandInfo.h"
#include "app/stand/programs/IAppModelUnion.h"

#include <QMetaType>

namespace Ryn::Stand {

// One model of every program plus the selected program, passed around by copy.
// Selecting a program always goes with its model, so there is no setter for the
// selection alone.
class AppModelUnion : public IAppModelUnion {
public:
    AppModelUnion() = default;
    explicit AppModelUnion(const PeakApp& model);
    explicit AppModelUnion(const CycleApp& model);
    explicit AppModelUnion(const StepApp& model);
    explicit AppModelUnion(const AdvancedApp& model);

    void setPeak(const PeakApp& model);
    void setCycle(const CycleApp& model);
    void setStep(const StepApp& model);
    void setAdvanced(const AdvancedApp& model);

    // Limits the selected program and its steps to what the stand allows:
    // each length, speed and force at most the stand's maximum.
    void clampToStand(const StandInfo& limits);

    App currentApp() const override { return m_current; }
    PeakApp peak() const override { return m_peakModel; }
    CycleApp cycle() const override { return m_cycleModel; }
    StepApp step() const override { return m_stepModel; }
    AdvancedApp advanced() const override { return m_advancedModel; }

private:
    App m_current = App::Peak;
    PeakApp m_peakModel;
    CycleApp m_cycleModel;
    StepApp m_stepModel;
    AdvancedApp m_advancedModel;
};

} // namespace Ryn::Stand

Q_DECLARE_METATYPE(Ryn::Stand::AppModelUnion)
