#pragma once

namespace Common {
class Interval;
class Unit;
} // namespace Common

namespace Ryn {
class TfRunContext;
}

namespace Ryn::Fg {

class RunData;

// The gauge tab's whole run state: rows, sampling interval, force unit and
// report metadata.
class IRunDataAggregated
{
public:
    virtual ~IRunDataAggregated() = default;
    virtual RunData& runData() = 0;
    virtual const RunData& runData() const = 0;
    virtual Common::Interval& interval() = 0;
    virtual const Common::Interval& interval() const = 0;
    virtual Common::Unit& unit() = 0;
    virtual const Common::Unit& unit() const = 0;
    virtual TfRunContext& runContext() = 0;
    virtual const TfRunContext& runContext() const = 0;
};

} // namespace Ryn::Fg
