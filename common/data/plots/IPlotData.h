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
    // Counts the changes to points already there (edits, inserts, clears);
    // appends leave it, so a reader that kept a drawing of the first n points
    // knows it still holds.
    virtual quint64 rewrites() const = 0;
};

} // namespace Common
