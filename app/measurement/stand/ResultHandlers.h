#pragma once

#include "app/measurement/stand/IResultCalculatorGetter.h"
#include "app/measurement/stand/ManualResultRecalculator.h"
#include "app/measurement/stand/ProfileResultRecalculator.h"

namespace Ryn::Stand {

// The manual and the program recalculator over one interval; manual answers
// until another program is chosen.
class ResultHandlers : public IResultCalculatorGetter
{
public:
    explicit ResultHandlers(const Common::IInterval& interval);

    IResultRecalculator& current() override;
    void setManual(bool manual) { m_manualActive = manual; }
    void setManualActive() { m_manualActive = true; }
    void setProfileActive() { m_manualActive = false; }
    bool isManual() const { return m_manualActive; }
    // Both forget their run; acquisition stays as it is.
    void reset();
    // Both stop acquiring until the next running-state change.
    void stopAcquisition();

private:
    ManualResultRecalculator m_manual;
    ProfileResultRecalculator m_profile;
    bool m_manualActive = true;
};

} // namespace Ryn::Stand
