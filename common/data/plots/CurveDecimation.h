#pragma once

#include <QRectF>
#include <QVector>

class QwtScaleMap;

namespace Common::Widgets {

// Points that draw the same picture as all points of [from, to] at the
// resolution of the scale maps, so a large run costs the pixels it covers
// rather than its length: one list for the line, one for the symbols.
struct Decimation
{
    QVector<int> line;
    QVector<int> marks;
};

// For x that never decreases (time plots). The line: per pixel column the
// first, the lowest, the highest and the last point in their order, plus the
// nearest point outside each end of the visible range so the line runs off
// the canvas as before. The symbols: the first point on each pixel of the
// canvas widened by `margin` (symbols cut by the edge stay).
Decimation decimateSorted(const double* x, const double* y, int from, int to,
                          const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                          const QRectF& canvasRect, int margin);

// For any order (distance plots). The line leaves out a point that falls on
// the pixel of the last point kept; the symbols as above.
Decimation decimateUnsorted(const double* x, const double* y, int from, int to,
                            const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                            const QRectF& canvasRect, int margin);

} // namespace Common::Widgets
