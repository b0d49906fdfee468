#pragma once

#include "app/measurement/stand/IResultCalculatorGetter.h"
#include "app/measurement/stand/ManualResultRecalculator.h"
#include "app/measurement/stand/ProfileResultRecalculator.h"
#include "app/measurement/stand/RunAuthorship.h"

namespace Ryn::Stand {

// The manual and the program recalculator over one interval; manual answers
// until another program is chosen. Whose time base the run's rows are on
// (its authorship) follows every clear, load, row and program choice here.
class ResultHandlers : public IResultCalculatorGetter
{
public:
    explicit ResultHandlers(const Common::IInterval& interval);

    IResultRecalculator& current() override;
    void onRowWritten() override;
    void setManual(bool manual);
    void setManualActive() { setManual(true); }
    void setProfileActive() { setManual(false); }
    bool isManual() const { return m_manualActive; }
    // Both forget their run; acquisition stays as it is.
    void reset();
    // Both stop acquiring until the next running-state change.
    void stopAcquisition();
    // A file's rows replaced the run: no acquisition, and no recording's rows.
    void onFileLoaded();
    const RunAuthorship& authorship() const { return m_authorship; }
    // The user agreed to record manually over what the run holds.
    void manualRecordingStarted() { m_authorship.handle(RunAuthorship::Event::ManualStarted); }

private:
    ManualResultRecalculator m_manual;
    ProfileResultRecalculator m_profile;
    bool m_manualActive = true;
    RunAuthorship m_authorship;
};

} // namespace Ryn::Stand
