#pragma once

#include <qwt_plot_curve.h>

#include <QPainter>

#include <memory>

class QImage;

namespace Common::Widgets {

class CurveSeries;

// A curve that hands Qwt only the points that change the picture at the
// current scales: the line through min/max per pixel column when x is sorted
// (time plots) or through pixel-weeded points otherwise, and one symbol per
// pixel. Small curves are drawn whole.
//
// A sorted curve drawn on screen keeps its line and its symbols on two
// transparent layers between redraws: while the scales, the canvas, the
// style and the points already drawn stay the same (a run that only grows),
// a redraw decimates and draws just the points added since.
class DecimatingCurve : public QwtPlotCurve
{
public:
    // Below this many points in the drawn range nothing is left out.
    static constexpr int kDecimationThreshold = 2000;

    explicit DecimatingCurve(const QString& title = QString());
    ~DecimatingCurve() override;

    void setDecimationThreshold(int points) { m_threshold = points; }
    // Points decimated by the last redraw (all of them when it started over).
    int lastDecimatedPoints() const { return m_lastDecimated; }
    // Points decimated by all redraws so far: the work a redraw costs.
    quint64 decimatedPoints() const { return m_decimatedTotal; }

protected:
    void drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                    const QRectF& canvasRect, int from, int to) const override;

private:
    struct Layers;

    // False when the painter cannot take the layers.
    bool drawLayered(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                     const QRectF& canvasRect, int from, int to, const CurveSeries& series,
                     int margin) const;
    void drawOnLayer(QImage& layer, QPainter::RenderHints hints, const QRect& area,
                     const QwtScaleMap& xMap, const QwtScaleMap& yMap, const QRectF& canvasRect,
                     const CurveSeries& series, const QVector<int>& line,
                     const QVector<int>& marks) const;
    void drawPicks(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                   const QRectF& canvasRect, const CurveSeries& series, const QVector<int>& line,
                   const QVector<int>& marks) const;

    int m_threshold = kDecimationThreshold;
    mutable std::unique_ptr<Layers> m_layers;
    mutable int m_lastDecimated = 0;
    mutable quint64 m_decimatedTotal = 0;
};

} // namespace Common::Widgets
