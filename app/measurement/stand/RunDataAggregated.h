#pragma once

#include "app/measurement/TsvRunContext.h"
#include "app/measurement/stand/IRunDataAggregated.h"
#include "app/measurement/stand/StandRunData.h"
#include "app/stand/programs/UnitSystemWrapper.h"
#include "common/shell/Interval.h"

namespace Ryn::Stand {

// Owns the run data, sending interval, unit system and run context of the
// stand view's run.
class RunDataAggregated : public IRunDataAggregated
{
public:
    StandRunData& runData() override { return m_runData; }
    const StandRunData& runData() const override { return m_runData; }
    Common::Interval& interval() override { return m_interval; }
    const Common::Interval& interval() const override { return m_interval; }
    UnitSystemWrapper& unitSystem() override { return m_unitSystem; }
    const UnitSystemWrapper& unitSystem() const override { return m_unitSystem; }
    TsvRunContext& runContext() override { return m_runContext; }
    const TsvRunContext& runContext() const override { return m_runContext; }

private:
    StandRunData m_runData;
    Common::Interval m_interval;
    UnitSystemWrapper m_unitSystem;
    TsvRunContext m_runContext;
};

} // namespace Ryn::Stand
