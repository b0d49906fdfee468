#pragma once

#include "common/data/plots/IPlotData.h"

namespace Common {

// One curve's points as two flat series, so a plot can share both with its
// curve without copying point by point. Every change touches both series, so
// they stay aligned; an index outside 0 .. size - 1 reads 0.0 and writes nothing.
class PlotData : public IPlotData
{
public:
    const QVector<double>& xData() const override { return m_x; }
    const QVector<double>& yData() const override { return m_y; }
    quint64 rewrites() const override { return m_rewrites; }

    int size() const { return m_x.size(); }
    bool isEmpty() const { return m_x.isEmpty(); }

    double x(int index) const;
    double y(int index) const;
    void setX(int index, double value);
    void setY(int index, double value);
    void append(double x, double y);
    // An index at or past the end appends.
    void insert(int index, double x, double y);
    void clear();
    // Replaces this curve's points by other's, which is left empty; no
    // point is copied, and both count a rewrite.
    void replacePointsWith(PlotData& other);

private:
    bool isValidIndex(int index) const { return index >= 0 && index < m_x.size(); }

    QVector<double> m_x;
    QVector<double> m_y;
    quint64 m_rewrites = 0;
};

} // namespace Common
