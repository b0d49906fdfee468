/*
 * Empties the data first, since the replot and the zoom reset must already find it empty.
 */
#include "common/data/plots/ResetPlotClearable.h"

#include "common/data/plots/IPlotFull.h"

namespace Common {

ResetPlotClearable::ResetPlotClearable(IPlotFull& plot, IClearable& data)
    : m_plot(plot)
    , m_data(data)
{
}

void ResetPlotClearable::clear()
{
    m_data.clear();
    m_plot.replot();
    m_plot.resetZoom();
}

} // namespace Common
