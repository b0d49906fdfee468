#pragma once

#include "app/stand/programs/IUnitSystem.h"

namespace Ryn::Stand {

class RunUnitSystem;

// The stand's unit reports: a report equal to the stand's last one changes
// nothing; a new one goes to the run (which keeps a shown file's labels) and
// always to the manual panel, which follows the stand.
class TabStandViewUnitSystemChanger : public IUnitSystem
{
public:
    TabStandViewUnitSystemChanger(const IUnitSystem& runUnits, RunUnitSystem& run,
                                  IUnitSystem& manualPanel);

    unsigned unitSystem() const override;
    void setUnitSystem(unsigned unitSystem) override;

private:
    const IUnitSystem& m_runUnits;
    RunUnitSystem& m_run;
    IUnitSystem& m_manualPanel;
};

} // namespace Ryn::Stand
