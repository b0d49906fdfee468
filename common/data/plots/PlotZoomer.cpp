#include "common/data/plots/PlotZoomer.h"

#include <qwt_plot.h>

#include <cmath>

namespace Common::Widgets {

PlotZoomer::PlotZoomer(QWidget* canvas)
    : QwtPlotZoomer(canvas, true)
{
}

void PlotZoomer::rescale()
{
    QwtPlot* target = plot();
    const QRectF base = zoomBase();
    if (!target || zoomRectIndex() != 0 || (std::isfinite(base.width()) && std::isfinite(base.height()))) {
        QwtPlotZoomer::rescale();
        return;
    }
    if (target->axisAutoScale(xAxis()) && target->axisAutoScale(yAxis()))
        return;
    const bool autoReplotWas = target->autoReplot();
    target->setAutoReplot(false);
    target->setAxisAutoScale(xAxis());
    target->setAxisAutoScale(yAxis());
    target->setAutoReplot(autoReplotWas);
    target->replot();
}

} // namespace Common::Widgets
