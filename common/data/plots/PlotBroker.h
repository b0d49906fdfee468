#pragma once

#include "common/data/plots/IPlotFull.h"

namespace Common {

// Stands for a plot that is made later: forwards to the plot given by
// setPlot, and does nothing (an empty picture) until then.
class PlotBroker : public IPlotFull
{
public:
    void setPlot(IPlotFull* plot) { m_plot = plot; }

    void resetZoom() override;
    void replot() override;
    void setXLabel(const QString& text) override;
    void setYLabel(const QString& text) override;
    QPixmap pixmap() override;

private:
    IPlotFull* m_plot = nullptr;
};

} // namespace Common
