#include "app/measurement/gauge/RunData.h"

#include "app/measurement/gauge/ForcegaugeRecord.h"

namespace Ryn::Fg {

namespace {

constexpr int kRunColumns = 2;

} // namespace

RunData::RunData(QObject* parent)
    : IORunData(parent)
    , m_table(kRunColumns)
{
    m_table.setHeaderData(0, Qt::Horizontal, QStringLiteral("Time"), Qt::UserRole);
    m_table.setHeaderData(1, Qt::Horizontal, QStringLiteral("Force"), Qt::UserRole);
}

void RunData::clear()
{
    if (isEmpty())
        return;
    m_table.clear();
    m_plotData.clear();
    m_statistics.reset();
    m_untimed = false;
    m_plotModel.setXIsTime(true);
    m_plotModel.notifyDataChanged();
    emit changed();
}

bool RunData::isEmpty() const
{
    return m_table.rowCount() == 0;
}

void RunData::appendForce(int interval, double force)
{
    const int rows = m_table.rowCount();
    const ForcegaugeRecord* last = rows > 0 ? record(rows - 1) : nullptr;
    // Unsigned arithmetic, as the time of a row is.
    const quint32 time = last ? last->timeMs() + static_cast<quint32>(interval) : 0u;
    m_table.appendRecord(new ForcegaugeRecord(time, force));
    // Times never go back: a zero time here means every row is at 0.
    setUntimed(rows > 0 && time == 0u);
    m_plotData.append(curveX(rows), force);
    m_statistics.update(force, m_table.rowCount());
    m_plotModel.notifyDataChanged();
    emit changed();
}

void RunData::replaceRowsWith(RunData& other)
{
    if (&other == this)
        return;
    m_table.replaceRecordsWith(other.m_table);
    m_plotData.replacePointsWith(other.m_plotData);
    m_statistics = other.m_statistics;
    other.m_statistics.reset();
    // The points carry other's kind of x, and so does the curve.
    m_untimed = other.m_untimed;
    m_plotModel.setXIsTime(!m_untimed);
    other.m_untimed = false;
    other.m_plotModel.setXIsTime(true);
    other.m_plotModel.notifyDataChanged();
    m_plotModel.notifyDataChanged();
    emit other.changed();
    emit changed();
}

int RunData::rowCount() const
{
    return m_table.rowCount();
}

double RunData::force(int row) const
{
    const ForcegaugeRecord* found = record(row);
    return found ? found->force() : 0.0;
}

quint32 RunData::time(int row) const
{
    const ForcegaugeRecord* found = record(row);
    return found ? found->timeMs() : 0u;
}

double RunData::curveX(int row) const
{
    return m_untimed ? static_cast<double>(row + 1) : static_cast<double>(time(row));
}

void RunData::setUntimed(bool untimed)
{
    if (untimed == m_untimed)
        return;
    // Happens at most twice a run: at its second row, and at a first time
    // after rows at 0.
    m_untimed = untimed;
    for (int row = 0; row < m_plotData.size(); ++row)
        m_plotData.setX(row, curveX(row));
    m_plotModel.setXIsTime(!untimed);
}

const ForcegaugeRecord* RunData::record(int row) const
{
    return dynamic_cast<const ForcegaugeRecord*>(m_table.recordAt(row));
}

} // namespace Ryn::Fg

#include "moc_RunData.cpp"
