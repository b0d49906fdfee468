/*
 * Holds a stand run as one table and two plot series that change together, so one index means the
 * same measurement in all three. Rows are appended at the end, inserted by time or replaced as a
 * whole, and these changes end in announceChange, which tells both plot models and then emits
 * changed. Marking a row touches only the table. The getters read from the table, not from the
 * series.
 */
#include "app/measurement/stand/StandRunData.h"

#include "app/measurement/stand/StandTableRecord.h"

namespace Ryn::Stand {

StandRunData::StandRunData(QObject* parent)
    : IOStandRunData(parent)
{
}

void StandRunData::clear()
{
    if (m_table.rowCount() == 0)
        return;
    m_timeSeries.clear();
    m_distanceSeries.clear();
    m_table.clear();
    announceChange();
}

bool StandRunData::isEmpty() const
{
    return m_table.rowCount() == 0;
}

// Adds the row at the end without looking at its time, so callers must append in time order; the
// binary search in placeOf depends on it.
void StandRunData::append(int time, const Common::Communication::DoubleWithAccuracy& force,
                          const Common::Communication::DoubleWithAccuracy& position,
                          const Common::Communication::DoubleWithAccuracy& distance)
{
    m_timeSeries.append(time, force.value);
    m_distanceSeries.append(distance.value, force.value);
    m_table.appendRecord(new StandTableRecord(static_cast<quint32>(time), force, position, distance),
                         false);
    announceChange();
}

void StandRunData::markSpecial(int row)
{
    m_table.markRow(row);
}

void StandRunData::replaceRowsWith(StandRunData& other)
{
    // Without this check, the clear below would empty the only copy of the rows.
    if (&other == this)
        return;
    // Also empties the marks, which belong to the rows being dropped.
    m_table.clear();
    m_table.replaceRecordsWith(other.m_table);
    other.m_table.clear();  // its marks, now of no row
    m_timeSeries.replacePointsWith(other.m_timeSeries);
    m_distanceSeries.replacePointsWith(other.m_distanceSeries);
    // Both runs have changed, and both announce it only after the tables and series have their new
    // contents, so no listener finds them out of step.
    other.announceChange();
    announceChange();
}

int StandRunData::insert(int time, const Common::Communication::DoubleWithAccuracy& force,
                         const Common::Communication::DoubleWithAccuracy& position,
                         const Common::Communication::DoubleWithAccuracy& distance, bool special)
{
    // Lies between 0 and the row count, so insertRecord accepts the record and takes it. The
    // series use the same index to stay aligned with the table.
    const int row = placeOf(time);
    m_timeSeries.insert(row, time, force.value);
    m_distanceSeries.insert(row, distance.value, force.value);
    m_table.insertRecord(row, new StandTableRecord(static_cast<quint32>(time), force, position, distance),
                         special);
    announceChange();
    return row;
}

int StandRunData::count() const
{
    return m_table.rowCount();
}

// A row outside the table has no record and reads as 0, as in the three getters below; callers
// that must tell this from a real 0 have to check count() first.
int StandRunData::time(int row) const
{
    const StandTableRecord* found = m_table.standRecord(row);
    return found ? static_cast<int>(found->timeMs()) : 0;
}

double StandRunData::distance(int row) const
{
    const StandTableRecord* found = m_table.standRecord(row);
    return found ? found->distance().value : 0.0;
}

double StandRunData::position(int row) const
{
    const StandTableRecord* found = m_table.standRecord(row);
    return found ? found->position().value : 0.0;
}

double StandRunData::force(int row) const
{
    const StandTableRecord* found = m_table.standRecord(row);
    return found ? found->force().value : 0.0;
}

void StandRunData::setHeaderLabel(int column, const QString& text)
{
    m_table.setHeaderData(column, Qt::Horizontal, text, Qt::DisplayRole);
}

// Upper bound over the rows, which are in time order: the first row whose
// time is greater, or the end. Live results take the end after one look.
int StandRunData::placeOf(qint32 time) const
{
    const int rows = m_table.rowCount();
    if (rows == 0 || this->time(rows - 1) <= time)
        return rows;
    int low = 0;
    int high = rows - 1;  // time(high) > time
    // The answer stays within low .. high. With times 0, 10, 10, 20 and a new time 10, low is 0
    // and high 3; middle 1 moves low to 2, middle 2 moves it to 3, and the new row goes to 3,
    // before the 20.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (this->time(middle) > time)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

void StandRunData::announceChange()
{
    m_timePlotModel.notifyDataChanged();
    m_distancePlotModel.notifyDataChanged();
    emit changed();
}

} // namespace Ryn::Stand

#include "moc_StandRunData.cpp"
