#pragma once

#include "app/measurement/TfRunContext.h"
#include "app/measurement/gauge/IRunDataAggregated.h"
#include "app/measurement/gauge/RunData.h"
#include "common/shell/Interval.h"
#include "common/shell/Unit.h"

namespace Ryn::Fg {

// Owns the gauge run: interval 1 ms and unit "N" until the gauge reports
// its own; both keep their values across clears.
class RunDataAggregated : public IRunDataAggregated
{
public:
    static constexpr int kStartInterval = 1;

    RunDataAggregated();

    RunData& runData() override { return m_runData; }
    const RunData& runData() const override { return m_runData; }
    Common::Interval& interval() override { return m_interval; }
    const Common::Interval& interval() const override { return m_interval; }
    Common::Unit& unit() override { return m_unit; }
    const Common::Unit& unit() const override { return m_unit; }
    TfRunContext& runContext() override { return m_runContext; }
    const TfRunContext& runContext() const override { return m_runContext; }

private:
    RunData m_runData;
    Common::Interval m_interval;
    Common::Unit m_unit;
    TfRunContext m_runContext;
};

} // namespace Ryn::Fg
