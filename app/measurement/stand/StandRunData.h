#pragma once

#include "app/measurement/stand/IOStandRunData.h"
#include "app/measurement/stand/StandTableModel.h"
#include "common/data/plots/PlotData.h"
#include "common/data/plots/PlotModel.h"

namespace Ryn {
class StandTableRecord;
}

namespace Ryn::Stand {

// The rows of a stand run and its force-over-time and force-over-distance
// curves, kept in step: row i is point i of both curves.
class StandRunData : public IOStandRunData
{
    Q_OBJECT
public:
    explicit StandRunData(QObject* parent = nullptr);

    // Nothing, and no signal, when already empty.
    void clear() override;
    bool isEmpty() const override;
    Common::PlotModel& timePlotModel() override { return m_timePlotModel; }
    Common::PlotModel& distancePlotModel() override { return m_distancePlotModel; }
    void append(int time, const Common::Communication::DoubleWithAccuracy& force,
                const Common::Communication::DoubleWithAccuracy& position,
                const Common::Communication::DoubleWithAccuracy& distance) override;
    void markSpecial(int row) override;
    // Replaces this run's rows and curves by other's in one change, leaving
    // other empty; no row is copied, and no row of either stays marked.
    void replaceRowsWith(StandRunData& other);
    // After the last row of an equal or smaller time; found by binary search.
    int insert(int time, const Common::Communication::DoubleWithAccuracy& force,
               const Common::Communication::DoubleWithAccuracy& position,
               const Common::Communication::DoubleWithAccuracy& distance, bool special) override;
    int count() const override;
    int time(int row) const override;
    double distance(int row) const override;
    double position(int row) const override;
    double force(int row) const override;
    StandTableModel& model() override { return m_table; }
    const StandTableModel& model() const override { return m_table; }
    void setHeaderLabel(int column, const QString& text) override;

    // The decimals of a row's numbers, for readers that keep them (reports, tests).
    const StandTableRecord* record(int row) const { return m_table.standRecord(row); }

private:
    int placeOf(qint32 time) const;
    void announceChange();

    Common::PlotData m_timeSeries;
    Common::PlotData m_distanceSeries;
    Common::PlotModel m_timePlotModel{&m_timeSeries};
    Common::PlotModel m_distancePlotModel{&m_distanceSeries};
    StandTableModel m_table;
};

} // namespace Ryn::Stand
