#pragma once

#include <qwt_plot_curve.h>

namespace Common::Widgets {

// A curve that hands Qwt only the points that change the picture at the
// current scales: the line through min/max per pixel column when x is sorted
// (time plots) or through pixel-weeded points otherwise, and one symbol per
// pixel. Small curves are drawn whole.
class DecimatingCurve : public QwtPlotCurve
{
public:
    // Below this many points in the drawn range nothing is left out.
    static constexpr int kDecimationThreshold = 2000;

    using QwtPlotCurve::QwtPlotCurve;

    void setDecimationThreshold(int points) { m_threshold = points; }

protected:
    void drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                    const QRectF& canvasRect, int from, int to) const override;

private:
    int m_threshold = kDecimationThreshold;
};

} // namespace Common::Widgets
