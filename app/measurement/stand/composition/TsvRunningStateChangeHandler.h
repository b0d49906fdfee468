#pragma once

#include <QObject>

namespace Common {
class IPlotFull;
}

namespace Ryn::Stand {

class IResultCalculatorGetter;
class IResultHandler;
class ITabStandView;

// A run starts or ends (a program's or a manual recording): the page locks or
// frees its start controls, a start re-fits both plots, the current
// recalculator acquires only while the run is on, and results refused until
// then are told.
class TsvRunningStateChangeHandler : public QObject
{
    Q_OBJECT
public:
    TsvRunningStateChangeHandler(Common::IPlotFull& distancePlot, Common::IPlotFull& timePlot,
                                 IResultCalculatorGetter& recalculators, IResultHandler& results);

    void setTabView(ITabStandView* view) { m_view = view; }
    // A program run or a manual recording is on: live results are arriving.
    bool isRunning() const { return m_running; }

public slots:
    void changeRunningState(bool started);

private:
    Common::IPlotFull& m_distancePlot;
    Common::IPlotFull& m_timePlot;
    IResultCalculatorGetter& m_recalculators;
    IResultHandler& m_results;
    ITabStandView* m_view = nullptr;
    bool m_running = false;
};

} // namespace Ryn::Stand
