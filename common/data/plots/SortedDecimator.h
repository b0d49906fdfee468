#pragma once

#include "common/data/plots/CanvasPixels.h"

#include <QRectF>
#include <QVector>

#include <vector>

namespace Common::Widgets {

// The scan behind decimateSorted, resumable: points are fed in order, in as
// many calls as they arrive, for x that never decreases. Per pixel column the
// line keeps the first, the lowest, the highest and the last point, handed
// out once a point of a later column arrives (so a peak anywhere in a column
// is kept); a symbol is handed out for the first point on each pixel as soon
// as it is fed.
class SortedDecimator
{
public:
    SortedDecimator(const QwtScaleMap& xMap, const QwtScaleMap& yMap, const QRectF& canvasRect,
                    int margin);

    // The points of [from, to] that can show: the visible x range widened by
    // the margin, plus the nearest point outside each end; last < first when
    // there is none.
    void visibleRange(const double* x, int from, int to, int& first, int& last) const;
    // Points [from, to], following the points fed before. Finished line
    // points go to `line`, symbols to `marks`, both in point order.
    void feed(const double* x, const double* y, int from, int to, QVector<int>& line,
              QVector<int>& marks);
    // Appends the line points of the column still open, as they stand.
    void openColumn(QVector<int>& line) const;
    // How many line points a canvas of this width keeps at most.
    int lineBound() const { return 4 * m_pixels.width() + 8; }

private:
    struct Column
    {
        double pixel = 0.0;
        int first = -1;
        int low = -1;
        int high = -1;
        int last = -1;
    };

    static void flush(const Column& column, QVector<int>& out);

    CanvasPixels m_pixels;
    double m_low;
    double m_high;
    // Rows marked in the current column: m_stamp[row] == column number.
    std::vector<int> m_stamp;
    int m_columnNumber = -1;
    Column m_column;
};

} // namespace Common::Widgets
