#pragma once

#include <QVector>

namespace Common {

// The read side of one curve's points: two series of equal length.
class IPlotData
{
public:
    virtual ~IPlotData() = default;
    virtual const QVector<double>& xData() const = 0;
    virtual const QVector<double>& yData() const = 0;
};

} // namespace Common
