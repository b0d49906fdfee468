/*
 * Replaces Qwt's drawing of large curves with drawing of selected points. drawSeries leaves small
 * curves and foreign series to Qwt, tries the kept layers for sorted x, and otherwise decimates
 * the whole range afresh. The selected indexes reach Qwt's own drawing routines as a temporary
 * view on the series, so styles and symbols are still drawn by Qwt. The layers and counters are
 * mutable because Qwt draws through const methods.
 */
#include "common/data/plots/DecimatingCurve.h"

#include "common/data/plots/CurveDecimation.h"
#include "common/data/plots/CurveSeries.h"
#include "common/data/plots/SortedDecimator.h"

#include <qwt_symbol.h>
#include <qwt_transform.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <optional>
#include <typeinfo>

namespace Common::Widgets {

namespace {

// Transformations are compared by kind and by where they put the ends of
// the scale (the plots' own, for scales near the limits of a double, keeps
// no other state).
bool sameTransformation(const QwtScaleMap& a, const QwtScaleMap& b)
{
    const QwtTransform* ta = a.transformation();
    const QwtTransform* tb = b.transformation();
    // Qwt uses no transformation object for a linear scale, so two nulls match and a null never
    // matches an object.
    if (!ta || !tb)
        return ta == tb;
    return typeid(*ta) == typeid(*tb) && ta->transform(a.s1()) == tb->transform(b.s1())
        && ta->transform(a.s2()) == tb->transform(b.s2());
}

bool sameMap(const QwtScaleMap& a, const QwtScaleMap& b)
{
    return a.s1() == b.s1() && a.s2() == b.s2() && a.p1() == b.p1() && a.p2() == b.p2()
        && sameTransformation(a, b);
}

// Compares by value, because the layers hold their own copy of the symbol and its address always
// differs from the curve's.
bool sameSymbol(const QwtSymbol* a, const QwtSymbol* b)
{
    if (!a || !b)
        return a == b;
    return a->style() == b->style() && a->size() == b->size() && a->brush() == b->brush()
        && a->pen() == b->pen();
}

QImage transparentLayer(const QSize& size, qreal ratio)
{
    // The image is sized in device pixels and painted in logical ones: a 300 x 200 canvas at ratio
    // 2 gets 600 x 400 pixels.
    QImage layer(size * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    return layer;
}

} // namespace

// What the layers were drawn for, the layers, and where the scan stands.
struct DecimatingCurve::Layers
{
    QwtScaleMap xMap;
    QwtScaleMap yMap;
    QRectF canvasRect;
    qreal ratio = 1.0;
    QPen pen;
    // An own copy, so the comparison still works after the curve's symbol was replaced and
    // deleted.
    std::unique_ptr<QwtSymbol> symbol;
    int style = 0;
    const IPlotData* data = nullptr;
    quint64 rewrites = 0;
    int from = 0;
    int margin = 0;

    QImage line;
    QImage marks;
    // Holds the state of the scan between redraws; empty until the scale maps are known.
    std::optional<SortedDecimator> decimator;
    // The next point to feed, and the last line point on the line layer.
    int next = 0;
    // -1 while the line has no point yet. Otherwise the next stretch starts from this point, which
    // joins it to what is already drawn.
    int lastLine = -1;
};

DecimatingCurve::DecimatingCurve(const QString& title)
    : QwtPlotCurve(title)
{
}

DecimatingCurve::~DecimatingCurve() = default;

void DecimatingCurve::drawSeries(QPainter* painter, const QwtScaleMap& xMap,
                                 const QwtScaleMap& yMap, const QRectF& canvasRect,
                                 int from, int to) const
{
    const auto* series = dynamic_cast<const CurveSeries*>(data());
    // Qwt passes a negative end for "up to the last point".
    if (to < 0)
        to = static_cast<int>(dataSize()) - 1;
    // At the default threshold a range of 1999 points is drawn whole and one of 2000 is decimated.
    // Layers are dropped here, so a later large redraw starts over.
    if (!series || !painter || to - from + 1 < m_threshold) {
        m_layers.reset();
        m_lastDecimated = 0;
        QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
        return;
    }
    const QwtSymbol* mark = symbol();
    const bool marks = mark && mark->style() != QwtSymbol::NoSymbol;
    // Half a symbol's width, rounded up, plus one pixel: a symbol 7 wide gives 4 + 1 = 5.
    const int margin = marks ? static_cast<int>(std::ceil(mark->size().width() / 2.0)) + 1 : 0;
    if (series->isXSorted() && drawLayered(painter, xMap, yMap, canvasRect, from, to, *series, margin))
        return;
    // Reached when x is unsorted or the painter cannot take layers; nothing is kept for the next
    // redraw.
    const Decimation kept = series->isXSorted()
        ? decimateSorted(series->xValues(), series->yValues(), from, to, xMap, yMap, canvasRect, margin)
        : decimateUnsorted(series->xValues(), series->yValues(), from, to, xMap, yMap, canvasRect, margin);
    m_lastDecimated = to - from + 1;
    m_decimatedTotal += static_cast<quint64>(m_lastDecimated);
    drawPicks(painter, xMap, yMap, canvasRect, *series, kept.line, kept.marks);
}

// As QwtPlotCurve::drawSeries: the line first, the symbols over it.
void DecimatingCurve::drawPicks(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                                const QRectF& canvasRect, const CurveSeries& series,
                                const QVector<int>& line, const QVector<int>& marks) const
{
    if (!line.isEmpty()) {
        // While the view is set, Qwt's range 0 to size - 1 counts selected points, not points of
        // the data.
        series.setView(&line);
        painter->save();
        painter->setPen(pen());
        drawCurve(painter, style(), xMap, yMap, canvasRect, 0, line.size() - 1);
        painter->restore();
    }
    const QwtSymbol* mark = symbol();
    if (mark && mark->style() != QwtSymbol::NoSymbol && !marks.isEmpty()) {
        series.setView(&marks);
        painter->save();
        drawSymbols(painter, *mark, xMap, yMap, canvasRect, 0, marks.size() - 1);
        painter->restore();
    }
    // The view points to a list owned by the caller; left set, it would dangle and hide the other
    // points from later readers.
    series.setView(nullptr);
}

void DecimatingCurve::drawOnLayer(QImage& layer, QPainter::RenderHints hints, const QRect& area,
                                  const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                                  const QRectF& canvasRect, const CurveSeries& series,
                                  const QVector<int>& line, const QVector<int>& marks) const
{
    QPainter painter(&layer);
    // A new painter starts with its own hints; taking over the screen painter's keeps antialiasing
    // the same on the layers and beside them.
    painter.setRenderHints(hints);
    // The layer covers the canvas: canvas coordinates as the maps give them.
    painter.translate(-area.topLeft());
    drawPicks(&painter, xMap, yMap, canvasRect, series, line, marks);
}

bool DecimatingCurve::drawLayered(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                                  const QRectF& canvasRect, int from, int to,
                                  const CurveSeries& series, int margin) const
{
    // On screen only: printers and vector devices get the plain drawing.
    const QPaintEngine* engine = painter->paintEngine();
    // The layers are copied to the canvas position as they are, which fits only a raster device
    // without scaling, rotation or shift.
    if (!engine || engine->type() != QPaintEngine::Raster || !painter->worldTransform().isIdentity()
        || canvasRect.isEmpty()) {
        m_layers.reset();
        return false;
    }
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QRect area = canvasRect.toAlignedRect();
    Layers* layers = m_layers.get();
    // Only growth at the end of the range keeps the layers. With next at 5000, a range now ending
    // at 4000 fails 5000 <= 4001 and starts over, because points cannot be taken off a layer.
    const bool same = layers && sameMap(layers->xMap, xMap) && sameMap(layers->yMap, yMap)
        && layers->canvasRect == canvasRect && layers->ratio == ratio && layers->pen == pen()
        && sameSymbol(layers->symbol.get(), symbol()) && layers->style == style()
        && layers->data == series.plotData() && layers->rewrites == series.rewrites()
        && layers->from == from && layers->margin == margin && layers->next <= to + 1;
    if (!same) {
        m_layers = std::make_unique<Layers>();
        layers = m_layers.get();
        layers->xMap = xMap;
        layers->yMap = yMap;
        layers->canvasRect = canvasRect;
        layers->ratio = ratio;
        layers->pen = pen();
        if (const QwtSymbol* mark = symbol()) {
            layers->symbol = std::make_unique<QwtSymbol>(mark->style(), mark->brush(), mark->pen(), mark->size());
        }
        layers->style = style();
        layers->data = series.plotData();
        layers->rewrites = series.rewrites();
        layers->from = from;
        layers->margin = margin;
        layers->line = transparentLayer(area.size(), ratio);
        layers->marks = transparentLayer(area.size(), ratio);
        // The decimator remembers what it was fed, so it must begin anew together with the empty
        // layers.
        layers->decimator.emplace(xMap, yMap, canvasRect, margin);
    }

    const double* x = series.xValues();
    int first = 0;
    int last = 0;
    layers->decimator->visibleRange(x, from, to, first, last);
    // Fresh layers skip the points before the visible range; kept ones go on from where the scan
    // stopped.
    if (!same)
        layers->next = first;
    QVector<int> line;
    QVector<int> marks;
    // Put in front of the new points so their first segment starts where the layer's line ends.
    if (layers->lastLine >= 0)
        line.append(layers->lastLine);
    // Only columns the new points closed join the layers; the open one is drawn apart.
    m_lastDecimated = std::max(0, last - layers->next + 1);
    // With next at 5000 and last at 5199 this adds 200, whatever the length of the run.
    m_decimatedTotal += static_cast<quint64>(m_lastDecimated);
    layers->decimator->feed(x, series.yValues(), layers->next, last, line, marks);
    // The maximum keeps the scan from moving back when there was nothing new, which would feed
    // points twice.
    layers->next = std::max(layers->next, last + 1);
    const QVector<int> none;
    // A single entry is just the joining point or a lone start, with no segment to draw yet.
    if (line.size() > 1)
        drawOnLayer(layers->line, painter->renderHints(), area, xMap, yMap, canvasRect, series, line, none);
    if (!line.isEmpty())
        layers->lastLine = line.last();
    // Symbols can go to their layer at once: the first point on a pixel keeps it, whatever
    // follows.
    if (!marks.isEmpty())
        drawOnLayer(layers->marks, painter->renderHints(), area, xMap, yMap, canvasRect, series, none, marks);

    QVector<int> open;
    if (layers->lastLine >= 0)
        open.append(layers->lastLine);
    // The lowest, highest and last point of this column may still change, so it goes straight to
    // the screen and is worked out again at each redraw.
    layers->decimator->openColumn(open);
    painter->drawImage(area.topLeft(), layers->line);
    if (open.size() > 1)
        drawPicks(painter, xMap, yMap, canvasRect, series, open, {});
    // Comes last so the symbols cover the line, including its open stretch.
    painter->drawImage(area.topLeft(), layers->marks);
    return true;
}

} // namespace Common::Widgets
