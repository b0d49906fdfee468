#pragma once

#include <qwt_plot_zoomer.h>

namespace Common::Widgets {

// The plots' rectangle zoomer. Qwt keeps each zoom as a QRectF, whose width
// overflows for scales near the limits of a double (-1.5e308 to 1.5e308):
// such a zoom base never compares equal to the scales it was taken from, and
// Qwt would fix the scales on it, so every later run would be drawn on them.
// A base that a rectangle cannot hold scales the plot automatically instead,
// which is what the base was taken from.
class PlotZoomer : public QwtPlotZoomer
{
public:
    explicit PlotZoomer(QWidget* canvas);

protected:
    void rescale() override;
    // Qwt's own text, "x, y" to four decimals, in the program's language.
    QwtText trackerTextF(const QPointF& pos) const override;
};

} // namespace Common::Widgets
