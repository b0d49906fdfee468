/*
 * Gathers a run's rows, interval, unit system and context behind one interface, each as a
 * modifiable reference and as a read-only one for callers holding a const run.
 */
#pragma once

namespace Common {
class Interval;
}

namespace Ryn {
class UnitSystemWrapper;
}

namespace Ryn::Stand {

class StandRunData;
class TsvRunContext;

// Everything that describes one stand run.
class IRunDataAggregated
{
public:
    virtual ~IRunDataAggregated() = default;
    virtual StandRunData& runData() = 0;
    virtual const StandRunData& runData() const = 0;
    virtual Common::Interval& interval() = 0;
    virtual const Common::Interval& interval() const = 0;
    virtual UnitSystemWrapper& unitSystem() = 0;
    virtual const UnitSystemWrapper& unitSystem() const = 0;
    virtual TsvRunContext& runContext() = 0;
    virtual const TsvRunContext& runContext() const = 0;
};

} // namespace Ryn::Stand
