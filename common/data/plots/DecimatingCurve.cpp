#include "common/data/plots/DecimatingCurve.h"

#include "common/data/plots/CurveDecimation.h"
#include "common/data/plots/CurveSeries.h"

#include <qwt_symbol.h>

#include <QPainter>

#include <cmath>

namespace Common::Widgets {

void DecimatingCurve::drawSeries(QPainter* painter, const QwtScaleMap& xMap,
                                 const QwtScaleMap& yMap, const QRectF& canvasRect,
                                 int from, int to) const
{
    const auto* series = dynamic_cast<const CurveSeries*>(data());
    if (to < 0)
        to = static_cast<int>(dataSize()) - 1;
    if (!series || !painter || to - from + 1 < m_threshold) {
        QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
        return;
    }
    const QwtSymbol* mark = symbol();
    const bool marks = mark && mark->style() != QwtSymbol::NoSymbol;
    const int margin = marks ? static_cast<int>(std::ceil(mark->size().width() / 2.0)) + 1 : 0;
    const Decimation kept = series->isXSorted()
        ? decimateSorted(series->xValues(), series->yValues(), from, to, xMap, yMap, canvasRect, margin)
        : decimateUnsorted(series->xValues(), series->yValues(), from, to, xMap, yMap, canvasRect, margin);

    // As QwtPlotCurve::drawSeries: the line first, the symbols over it.
    if (!kept.line.isEmpty()) {
        series->setView(&kept.line);
        painter->save();
        painter->setPen(pen());
        drawCurve(painter, style(), xMap, yMap, canvasRect, 0, kept.line.size() - 1);
        painter->restore();
    }
    if (marks && !kept.marks.isEmpty()) {
        series->setView(&kept.marks);
        painter->save();
        drawSymbols(painter, *mark, xMap, yMap, canvasRect, 0, kept.marks.size() - 1);
        painter->restore();
    }
    series->setView(nullptr);
}

} // namespace Common::Widgets
