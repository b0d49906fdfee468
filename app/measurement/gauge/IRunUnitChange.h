#pragma once

class QString;

namespace Ryn::Fg {

// Decides what becomes of a run whose rows are in another unit than the
// gauge now sends.
class IRunUnitChange
{
public:
    virtual ~IRunUnitChange() = default;
    // True when the run was cleared for a new one in the gauge's unit; false
    // keeps the run as it is.
    virtual bool startNewRun(const QString& runUnit, const QString& gaugeUnit) = 0;
};

} // namespace Ryn::Fg
