#pragma once

#include "common/data/plots/PlotBroker.h"

namespace Ryn::Stand {

// Stand-ins for the force-over-time and force-over-distance plots until the
// tab widget that holds them is built.
class StandPlotBrokers
{
public:
    Common::PlotBroker& timePlot() { return m_timePlot; }
    Common::PlotBroker& distancePlot() { return m_distancePlot; }

private:
    Common::PlotBroker m_timePlot;
    Common::PlotBroker m_distancePlot;
};

} // namespace Ryn::Stand
