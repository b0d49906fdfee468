#pragma once

#include "app/measurement/gauge/IORunData.h"
#include "app/measurement/gauge/RunStatistics.h"
#include "common/data/plots/PlotData.h"
#include "common/data/plots/PlotModel.h"
#include "common/data/tables/CustomTableModel.h"

namespace Ryn::Fg {

class ForcegaugeRecord;

// The rows of a gauge run, its force-over-time curve and its statistics,
// kept in step: row i is point i of the curve. An append is constant work.
// A run of two or more rows all at time 0 (a gauge file of manual samples)
// is untimed: its curve is drawn against the sample numbers 1, 2, ...
class RunData : public IORunData
{
    Q_OBJECT
public:
    explicit RunData(QObject* parent = nullptr);

    // Nothing, and no signal, when already empty.
    void clear() override;
    bool isEmpty() const override;
    void appendForce(int interval, double force) override;
    // Replaces this run's rows, curve and statistics by other's in one
    // change, leaving other empty; no row is copied, so a long file read
    // aside becomes the run at once.
    void replaceRowsWith(RunData& other);
    Common::AbstractPlotModel& plotModel() override { return m_plotModel; }
    Common::IPlotLabelSetter& plotLabelSetter() override { return m_plotModel; }
    int rowCount() const override;
    double force(int row) const override;
    quint32 time(int row) const override;
    QAbstractItemModel* model() override { return &m_table; }
    const QAbstractItemModel* model() const override { return &m_table; }
    const IRunStatistics& statistics() const override { return m_statistics; }
    bool isUntimed() const { return m_untimed; }

private:
    const ForcegaugeRecord* record(int row) const;
    double curveX(int row) const;
    void setUntimed(bool untimed);

    Common::PlotData m_plotData;
    Common::PlotModel m_plotModel{&m_plotData};
    RunStatistics m_statistics;
    Common::CustomTableModel m_table;
    bool m_untimed = false;
};

} // namespace Ryn::Fg
