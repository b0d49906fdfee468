#pragma once

#include <qwt_series_data.h>

#include <QPointer>
#include <QVector>

namespace Common {
class AbstractPlotModel;
class IPlotData;
} // namespace Common

namespace Common::Widgets {

// The first `count` points of a plot model's data as the curve sees them:
// read in place, never copied, so appending to the model stays cheap between
// redraws. Points added after the series was made stay hidden until the next
// redraw makes a new series; a model that is gone or shrank shows fewer.
// While a view of point indexes is set (only during drawing), the series
// shows just those points. Bounds and sortedness are worked out once, and
// carried on from the series it replaces when only points were appended.
class CurveSeries : public QwtSeriesData<QPointF>
{
public:
    CurveSeries() = default;
    CurveSeries(AbstractPlotModel* model, int count);
    // `earlier`: the series this one replaces; its survey is continued when
    // it read the same points and nothing but appends came since.
    CurveSeries(AbstractPlotModel* model, int count, const CurveSeries* earlier);

    size_t size() const override;
    QPointF sample(size_t i) const override;
    QRectF boundingRect() const override;

    int pointCount() const;
    // Null while there are no points.
    const double* xValues() const;
    const double* yValues() const;
    // Whether x never decreases from one point to the next.
    bool isXSorted() const;
    // The points read, and their count of rewrites (null, 0 without).
    const IPlotData* plotData() const;
    quint64 rewrites() const;

    void setView(const QVector<int>* indexes) const { m_view = indexes; }

private:
    void survey() const;

    QPointer<AbstractPlotModel> m_model;
    int m_count = 0;
    mutable const QVector<int>* m_view = nullptr;
    // Read at construction: a survey is carried on only over unchanged points.
    quint64 m_rewrites = 0;
    mutable int m_surveyedCount = 0;
    mutable bool m_sorted = true;
    mutable bool m_any = false;
    mutable double m_minX = 0.0;
    mutable double m_maxX = 0.0;
    mutable double m_minY = 0.0;
    mutable double m_maxY = 0.0;
};

} // namespace Common::Widgets
