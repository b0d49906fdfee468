#pragma once

#include <QObject>

namespace Common {

class IPlotFull;

// Shows a freshly loaded run whole: redraw, then automatic scales.
class PlotOnLoadHandler : public QObject
{
    Q_OBJECT
public:
    PlotOnLoadHandler(IPlotFull& plot, QObject* parent = nullptr);

public slots:
    void onDataLoaded();

private:
    IPlotFull& m_plot;
};

} // namespace Common
