/*
 * Gives Qwt a window onto the model's arrays, limited to the count fixed at construction. Size and
 * samples go through the view when one is set, while the bounds and the order always concern the
 * underlying points. Those two come from a survey that runs on demand and remembers how far it
 * got, so a later call or a successor series reads only the rest.
 */
#include "common/data/plots/CurveSeries.h"

#include "common/data/plots/AbstractPlotModel.h"
#include "common/data/plots/IPlotData.h"

#include <algorithm>
#include <cmath>

namespace Common::Widgets {

CurveSeries::CurveSeries(AbstractPlotModel* model, int count)
    : m_model(model)
    , m_count(std::max(0, count))
    , m_rewrites(model && model->plotData() ? model->plotData()->rewrites() : 0)
{
}

// If the earlier survey covered 1000 points and this series has 1200, only the last 200 are read.
// When a condition fails, the surveyed count stays 0 and the first survey reads everything.
CurveSeries::CurveSeries(AbstractPlotModel* model, int count, const CurveSeries* earlier)
    : CurveSeries(model, count)
{
    if (!earlier || !plotData() || earlier->plotData() != plotData() || earlier->m_rewrites != m_rewrites
        || earlier->m_surveyedCount > pointCount())
        return;
    m_surveyedCount = earlier->m_surveyedCount;
    m_sorted = earlier->m_sorted;
    m_any = earlier->m_any;
    m_minX = earlier->m_minX;
    m_maxX = earlier->m_maxX;
    m_minY = earlier->m_minY;
    m_maxY = earlier->m_maxY;
}

const IPlotData* CurveSeries::plotData() const
{
    return m_model ? m_model->plotData() : nullptr;
}

quint64 CurveSeries::rewrites() const
{
    return m_rewrites;
}

int CurveSeries::pointCount() const
{
    const IPlotData* data = m_model ? m_model->plotData() : nullptr;
    if (!data)
        return 0;
    // The shortest of the three wins: a count of 50 with 40 x and 39 y values gives 39, so neither
    // array is read past its end.
    return std::min({m_count, data->xData().size(), data->yData().size()});
}

const double* CurveSeries::xValues() const
{
    return pointCount() > 0 ? m_model->plotData()->xData().constData() : nullptr;
}

const double* CurveSeries::yValues() const
{
    return pointCount() > 0 ? m_model->plotData()->yData().constData() : nullptr;
}

size_t CurveSeries::size() const
{
    return static_cast<size_t>(m_view ? m_view->size() : pointCount());
}

QPointF CurveSeries::sample(size_t i) const
{
    // With a view set, i is a position in the view, and the entry there is the index of the point.
    const int index = m_view ? m_view->at(static_cast<int>(i)) : static_cast<int>(i);
    // The model may have shrunk since the indexes were made; such a point reads as (0, 0).
    if (index < 0 || index >= pointCount())
        return QPointF();
    return QPointF(xValues()[index], yValues()[index]);
}

QRectF CurveSeries::boundingRect() const
{
    survey();
    return d_boundingRect;
}

bool CurveSeries::isXSorted() const
{
    survey();
    return m_sorted;
}

// One pass for the bounds and the order, over the points not surveyed yet.
void CurveSeries::survey() const
{
    const int count = pointCount();
    if (m_surveyedCount > count) {
        // Points went away under the series: survey them all again.
        m_surveyedCount = 0;
        m_sorted = true;
        m_any = false;
    }
    const double* x = xValues();
    const double* y = yValues();
    for (int i = m_surveyedCount; i < count; ++i) {
        // The first point of a continued survey is compared with the last one of the survey
        // before, so a step back at the seam is noticed.
        if (i > 0 && x[i] < x[i - 1])
            m_sorted = false;
        // Infinite or NaN values would spoil the bounds, so these points count for the order only.
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            continue;
        // The first finite point sets all four bounds; starting from the zeros would wrongly pull
        // the origin into the rectangle.
        if (!m_any) {
            m_minX = m_maxX = x[i];
            m_minY = m_maxY = y[i];
            m_any = true;
            continue;
        }
        m_minX = std::min(m_minX, x[i]);
        m_maxX = std::max(m_maxX, x[i]);
        m_minY = std::min(m_minY, y[i]);
        m_maxY = std::max(m_maxY, y[i]);
    }
    m_surveyedCount = count;
    // Qwt's convention: an invalid rectangle for no points.
    d_boundingRect = m_any ? QRectF(m_minX, m_minY, m_maxX - m_minX, m_maxY - m_minY)
                           : QRectF(1.0, 1.0, -2.0, -2.0);
}
} // namespace Common::Widgets
