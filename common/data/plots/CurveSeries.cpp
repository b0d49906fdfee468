#include "common/data/plots/CurveSeries.h"

#include "common/data/plots/AbstractPlotModel.h"
#include "common/data/plots/IPlotData.h"

#include <algorithm>
#include <cmath>

namespace Common::Widgets {

CurveSeries::CurveSeries(AbstractPlotModel* model, int count)
    : m_model(model)
    , m_count(std::max(0, count))
{
}

int CurveSeries::pointCount() const
{
    const IPlotData* data = m_model ? m_model->plotData() : nullptr;
    if (!data)
        return 0;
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
    const int index = m_view ? m_view->at(static_cast<int>(i)) : static_cast<int>(i);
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

// One pass for the bounds and the order.
void CurveSeries::survey() const
{
    if (m_surveyed)
        return;
    m_surveyed = true;
    const int count = pointCount();
    const double* x = xValues();
    const double* y = yValues();
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && x[i] < x[i - 1])
            m_sorted = false;
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            continue;
        if (!any) {
            minX = maxX = x[i];
            minY = maxY = y[i];
            any = true;
            continue;
        }
        minX = std::min(minX, x[i]);
        maxX = std::max(maxX, x[i]);
        minY = std::min(minY, y[i]);
        maxY = std::max(maxY, y[i]);
    }
    // Qwt's convention: an invalid rectangle for no points.
    d_boundingRect = any ? QRectF(minX, minY, maxX - minX, maxY - minY) : QRectF(1.0, 1.0, -2.0, -2.0);
}

} // namespace Common::Widgets
