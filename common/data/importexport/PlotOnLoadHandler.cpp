/*
 * Redraws the plot, then resets its zoom; with BindedPlot the curve takes the loaded points first.
 */
#include "common/data/importexport/PlotOnLoadHandler.h"

#include "common/data/plots/IPlotFull.h"

namespace Common {

PlotOnLoadHandler::PlotOnLoadHandler(IPlotFull& plot, QObject* parent)
    : QObject(parent)
    , m_plot(plot)
{
}

void PlotOnLoadHandler::onDataLoaded()
{
    m_plot.replot();
    m_plot.resetZoom();
}

} // namespace Common

#include "moc_PlotOnLoadHandler.cpp"
