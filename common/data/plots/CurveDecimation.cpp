/*
 * Picks the point indexes worth drawing, in one pass over the range. Sorted x is handed to a
 * SortedDecimator, which works column by column; any other order is weeded here against a map of
 * pixels already taken. Both return indexes into the caller's arrays, not copies of the points.
 */
#include "common/data/plots/CurveDecimation.h"

#include "common/data/plots/CanvasPixels.h"
#include "common/data/plots/SortedDecimator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Common::Widgets {

Decimation decimateSorted(const double* x, const double* y, int from, int to,
                          const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                          const QRectF& canvasRect, int margin)
{
    Decimation out;
    if (to < from)
        return out;
    SortedDecimator decimator(xMap, yMap, canvasRect, margin);
    int first = 0;
    int last = 0;
    decimator.visibleRange(x, from, to, first, last);
    out.line.reserve(std::min(last - first + 1, decimator.lineBound()));
    decimator.feed(x, y, first, last, out.line, out.marks);
    // feed leaves the last column open, since more points could still fall into it; its points are
    // added here to complete the line.
    decimator.openColumn(out.line);
    return out;
}

Decimation decimateUnsorted(const double* x, const double* y, int from, int to,
                            const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                            const QRectF& canvasRect, int margin)
{
    Decimation out;
    const CanvasPixels pixels(xMap, yMap, canvasRect, margin);
    const auto width = static_cast<size_t>(pixels.width());
    // One byte for each pixel of the widened canvas, row after row, set once a symbol has claimed
    // it.
    std::vector<unsigned char> taken(width * static_cast<size_t>(pixels.height()), 0);
    double keptX = 0.0;
    double keptY = 0.0;
    for (int i = from; i <= to; ++i) {
        const double px = std::floor(pixels.column(x[i]));
        const double py = std::floor(pixels.row(y[i]));
        // Points on pixels A, A, B, A put the first, third and fourth on the line, but only the
        // first and third among the symbols. Points off the canvas stay on the line too.
        if (out.line.isEmpty() || px != keptX || py != keptY) {
            out.line.append(i);
            keptX = px;
            keptY = py;
        }
        int c = 0;
        int r = 0;
        if (CanvasPixels::index(px, pixels.width(), c) && CanvasPixels::index(py, pixels.height(), r)) {
            unsigned char& cell = taken[static_cast<size_t>(r) * width + static_cast<size_t>(c)];
            if (!cell) {
                cell = 1;
                out.marks.append(i);
            }
        }
    }
    return out;
}

} // namespace Common::Widgets
