#pragma once

#include <qwt_series_data.h>

#include <QPointer>
#include <QVector>

namespace Common {
class AbstractPlotModel;
}

namespace Common::Widgets {

// The first `count` points of a plot model's data as the curve sees them:
// read in place, never copied, so appending to the model stays cheap between
// redraws. Points added after the series was made stay hidden until the next
// redraw makes a new series; a model that is gone or shrank shows fewer.
// While a view of point indexes is set (only during drawing), the series
// shows just those points. Bounds and sortedness are worked out once.
class CurveSeries : public QwtSeriesData<QPointF>
{
public:
    CurveSeries() = default;
    CurveSeries(AbstractPlotModel* model, int count);

    size_t size() const override;
    QPointF sample(size_t i) const override;
    QRectF boundingRect() const override;

    int pointCount() const;
    // Null while there are no points.
    const double* xValues() const;
    const double* yValues() const;
    // Whether x never decreases from one point to the next.
    bool isXSorted() const;

    void setView(const QVector<int>* indexes) const { m_view = indexes; }

private:
    void survey() const;

    QPointer<AbstractPlotModel> m_model;
    int m_count = 0;
    mutable const QVector<int>* m_view = nullptr;
    mutable bool m_surveyed = false;
    mutable bool m_sorted = true;
};

} // namespace Common::Widgets
