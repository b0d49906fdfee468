#pragma once

#include <QObject>
#include <QString>

namespace Common {

class IPlotData;

// What a bound plot draws: one curve's points and the two scale titles
// (id 0 the x scale, 1 the y scale). Writers of the points emit
// curveDataChanged after changing them.
class AbstractPlotModel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString label(int id) const = 0;
    virtual const IPlotData* plotData() const = 0;
    // False when the x values count samples rather than milliseconds; a
    // change is announced as a change of label 0.
    virtual bool xIsTime() const { return true; }

signals:
    void curveDataChanged();
    void labelChanged(int id);
};

} // namespace Common
