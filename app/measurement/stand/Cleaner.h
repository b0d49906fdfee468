#pragma once

#include "common/data/plots/IClearable.h"

namespace Common {
class IPlotFull;
}

namespace Ryn::Stand {

class IPeakIndex;
class ResultHandlers;
class RunUnitSystem;

// Empties the stand run: rows and curves, both plots' zoom, the peak, the
// time and distance bases (acquisition stays as it is) and a shown file's
// unit system.
class Cleaner : public Common::IClearable
{
public:
    Cleaner(Common::IClearable& runData, IPeakIndex& peakIndex, Common::IPlotFull& distancePlot,
            Common::IPlotFull& timePlot, ResultHandlers& recalculators, RunUnitSystem& unitSystem);

    void clear() override;

private:
    Common::IClearable& m_runData;
    IPeakIndex& m_peakIndex;
    Common::IPlotFull& m_distancePlot;
    Common::IPlotFull& m_timePlot;
    ResultHandlers& m_recalculators;
    RunUnitSystem& m_unitSystem;
};

} // namespace Ryn::Stand
