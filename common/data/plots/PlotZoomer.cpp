/*
 * Takes over from Qwt only at the bottom of the zoom stack and only for a base without a finite
 * size, where it turns both axes back to automatic scaling. Deeper zooms are rescaled by Qwt.
 */
#include "common/data/plots/PlotZoomer.h"

#include "common/shell/translation/UiLocale.h"

#include <qwt_plot.h>
#include <qwt_text.h>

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
    // Held off so that the two axis changes cost one replot, the explicit one below.
    const bool autoReplotWas = target->autoReplot();
    target->setAutoReplot(false);
    target->setAxisAutoScale(xAxis());
    target->setAxisAutoScale(yAxis());
    target->setAutoReplot(autoReplotWas);
    target->replot();
}

QwtText PlotZoomer::trackerTextF(const QPointF& pos) const
{
    constexpr int kDecimals = 4;
    return uiNumber(pos.x(), 'f', kDecimals) + QStringLiteral(", ") + uiNumber(pos.y(), 'f', kDecimals);
}

} // namespace Common::Widgets
