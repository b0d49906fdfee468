#include "common/data/plots/CurveDecimation.h"

#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Common::Widgets {

namespace {

// The pixels on which symbols may show.
struct PixelWindow
{
    PixelWindow(const QRectF& canvasRect, int margin)
        : left(std::floor(canvasRect.left()) - margin)
        , top(std::floor(canvasRect.top()) - margin)
        , width(std::max(0, static_cast<int>(std::ceil(canvasRect.width())) + 2 * margin + 1))
        , height(std::max(0, static_cast<int>(std::ceil(canvasRect.height())) + 2 * margin + 1))
    {
    }

    // Offsets from the window's corner; false outside it (and for NaN).
    static bool index(double offset, int size, int& out)
    {
        if (!(offset >= 0.0 && offset < size))
            return false;
        out = static_cast<int>(offset);
        return true;
    }

    double left;
    double top;
    int width;
    int height;
};

// Scale value to pixel offset inside the window. Linear scales (the plots'
// own) skip QwtScaleMap's per-value checks.
struct PixelMap
{
    PixelMap(const QwtScaleMap& map, double origin)
        : m_map(map)
        , m_linear(!map.transformation())
        // pDist and sDist are magnitudes; the slope keeps the direction.
        , m_slope(map.s2() != map.s1() ? (map.p2() - map.p1()) / (map.s2() - map.s1()) : 0.0)
        , m_offset(map.p1() - map.s1() * m_slope - origin)
        , m_origin(origin)
    {
    }

    // Rounded as Qwt rounds points for the raster painter, so points this
    // calls one pixel are drawn on one pixel.
    double operator()(double value) const
    {
        return (m_linear ? value * m_slope + m_offset : m_map.transform(value) - m_origin) + 0.5;
    }

private:
    const QwtScaleMap& m_map;
    bool m_linear;
    double m_slope;
    double m_offset;
    double m_origin;
};

struct Column
{
    double pixel = 0.0;
    int first = -1;
    int low = -1;
    int high = -1;
    int last = -1;
};

void flush(const Column& column, QVector<int>& out)
{
    if (column.first < 0)
        return;
    int picks[4] = {column.first, column.low, column.high, column.last};
    std::sort(picks, picks + 4);
    for (int pick : picks) {
        if (out.isEmpty() || out.last() != pick)
            out.append(pick);
    }
}

} // namespace

Decimation decimateSorted(const double* x, const double* y, int from, int to,
                          const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                          const QRectF& canvasRect, int margin)
{
    Decimation out;
    if (to < from)
        return out;
    const PixelWindow window(canvasRect, margin);
    // The visible x range, widened by the margin, then one neighbour each side.
    const double slack = std::abs(xMap.sDist() / std::max(1.0, std::abs(xMap.pDist()))) * (margin + 1);
    const double low = std::min(xMap.s1(), xMap.s2()) - slack;
    const double high = std::max(xMap.s1(), xMap.s2()) + slack;
    int first = static_cast<int>(std::lower_bound(x + from, x + to + 1, low) - x);
    if (first > from)
        --first;
    int last = static_cast<int>(std::upper_bound(x + first, x + to + 1, high) - x);
    if (last > to)
        last = to;

    out.line.reserve(std::min(last - first + 1, 4 * window.width + 8));
    const PixelMap toColumn(xMap, window.left);
    const PixelMap toRow(yMap, window.top);
    // Rows marked in the current column: stamp[row] == column number.
    std::vector<int> stamp(static_cast<size_t>(window.height), -1);
    int columnNumber = -1;
    Column column;
    for (int i = first; i <= last; ++i) {
        const double offset = toColumn(x[i]);
        // Whole pixels; everything left of the window shares one column.
        const double pixel = offset >= 0.0 ? static_cast<double>(static_cast<qint64>(offset)) : -1.0;
        if (column.first < 0 || pixel != column.pixel) {
            flush(column, out.line);
            column = Column{pixel, i, i, i, i};
            ++columnNumber;
        } else {
            if (y[i] < y[column.low])
                column.low = i;
            if (y[i] > y[column.high])
                column.high = i;
            column.last = i;
        }
        int c = 0;
        int r = 0;
        if (PixelWindow::index(offset, window.width, c) && PixelWindow::index(toRow(y[i]), window.height, r)
            && stamp[static_cast<size_t>(r)] != columnNumber) {
            stamp[static_cast<size_t>(r)] = columnNumber;
            out.marks.append(i);
        }
    }
    flush(column, out.line);
    return out;
}

Decimation decimateUnsorted(const double* x, const double* y, int from, int to,
                            const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                            const QRectF& canvasRect, int margin)
{
    Decimation out;
    const PixelWindow window(canvasRect, margin);
    std::vector<unsigned char> taken(static_cast<size_t>(window.width) * static_cast<size_t>(window.height), 0);
    const PixelMap toColumn(xMap, window.left);
    const PixelMap toRow(yMap, window.top);
    double keptX = 0.0;
    double keptY = 0.0;
    for (int i = from; i <= to; ++i) {
        const double px = std::floor(toColumn(x[i]));
        const double py = std::floor(toRow(y[i]));
        if (out.line.isEmpty() || px != keptX || py != keptY) {
            out.line.append(i);
            keptX = px;
            keptY = py;
        }
        int c = 0;
        int r = 0;
        if (PixelWindow::index(px, window.width, c) && PixelWindow::index(py, window.height, r)) {
            unsigned char& cell = taken[static_cast<size_t>(r) * static_cast<size_t>(window.width) + static_cast<size_t>(c)];
            if (!cell) {
                cell = 1;
                out.marks.append(i);
            }
        }
    }
    return out;
}

} // namespace Common::Widgets
