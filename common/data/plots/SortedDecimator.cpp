/*
 * Thins a curve sorted by x to what its pixels can show. visibleRange finds the slice by binary
 * search, feed gathers points into one open column and writes it out when a point falls in
 * another, and openColumn adds the unfinished column without closing it, so feeding can go on. The
 * open column and the row stamps carry over between calls, so no point may be fed twice.
 */
#include "common/data/plots/SortedDecimator.h"

#include <algorithm>
#include <cmath>

namespace Common::Widgets {

SortedDecimator::SortedDecimator(const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                                 const QRectF& canvasRect, int margin)
    : m_pixels(xMap, yMap, canvasRect, margin)
    , m_stamp(static_cast<size_t>(m_pixels.height()), -1)
{
    // The visible x range, widened by the margin.
    const double slack = std::abs(xMap.sDist() / std::max(1.0, std::abs(xMap.pDist()))) * (margin + 1);
    // min and max also serve an inverted axis. For x from 0 to 1000 over 500 pixels and a margin
    // of 4, slack is 2 * 5 = 10 and the range runs from -10 to 1010.
    m_low = std::min(xMap.s1(), xMap.s2()) - slack;
    m_high = std::max(xMap.s1(), xMap.s2()) + slack;
}

void SortedDecimator::visibleRange(const double* x, int from, int to, int& first, int& last) const
{
    if (to < from) {
        first = from;
        last = from - 1;
        return;
    }
    first = static_cast<int>(std::lower_bound(x + from, x + to + 1, m_low) - x);
    // One point before the window is kept, so the line entering from the left is drawn.
    if (first > from)
        --first;
    last = static_cast<int>(std::upper_bound(x + first, x + to + 1, m_high) - x);
    if (last > to)
        last = to;
}

void SortedDecimator::feed(const double* x, const double* y, int from, int to, QVector<int>& line,
                           QVector<int>& marks)
{
    for (int i = from; i <= to; ++i) {
        const double offset = m_pixels.column(x[i]);
        // Whole pixels; everything left of the window shares one column.
        const double pixel = offset >= 0.0 ? static_cast<double>(static_cast<qint64>(offset)) : -1.0;
        if (m_column.first < 0 || pixel != m_column.pixel) {
            flush(m_column, line);
            m_column = Column{pixel, i, i, i, i};
            ++m_columnNumber;
        } else {
            if (y[i] < y[m_column.low])
                m_column.low = i;
            if (y[i] > y[m_column.high])
                m_column.high = i;
            m_column.last = i;
        }
        int c = 0;
        int r = 0;
        if (CanvasPixels::index(offset, m_pixels.width(), c)
            && CanvasPixels::index(m_pixels.row(y[i]), m_pixels.height(), r)
            && m_stamp[static_cast<size_t>(r)] != m_columnNumber) {
            // Stamping with the column number spares clearing the rows for each new column.
            m_stamp[static_cast<size_t>(r)] = m_columnNumber;
            marks.append(i);
        }
    }
}

void SortedDecimator::openColumn(QVector<int>& line) const
{
    flush(m_column, line);
}

void SortedDecimator::flush(const Column& column, QVector<int>& out)
{
    if (column.first < 0)
        return;
    // Sorted back into point order with repeats dropped: first 10, low 14, high 12 and last 14
    // give 10, 12, 14.
    int picks[4] = {column.first, column.low, column.high, column.last};
    std::sort(picks, picks + 4);
    for (int pick : picks) {
        if (out.isEmpty() || out.last() != pick)
            out.append(pick);
    }
}

} // namespace Common::Widgets
