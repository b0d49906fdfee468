/*
 * Holds one measurement of a run and forms its cell texts on request. Column 0 is the time as
 * clock text. Columns 1 to 3 are looked up through number(), so the cell and its tool tip use the
 * same value, decimals and length limit, and agree on which numbers are shortened.
 */
#include "app/measurement/stand/StandTableRecord.h"

#include "app/measurement/results/TimeFormat.h"
#include "common/data/values/CellNumberText.h"
#include "common/shell/translation/UiLocale.h"

#include <algorithm>

namespace Ryn {

namespace {

constexpr int kRecordColumns = 4;
constexpr int kMinDecimals = 2;
// Three number columns share the room beside the program panel.
constexpr int kLongestCell = 10;

// The number's own accuracy can raise the decimals but not take them below the minimum: 1 becomes
// 2, while 3 stays 3.
int decimals(const Common::Communication::DoubleWithAccuracy& number)
{
    return std::max<int>(kMinDecimals, number.decimals);
}

} // namespace

StandTableRecord::StandTableRecord(quint32 timeMs,
                                   const Common::Communication::DoubleWithAccuracy& force,
                                   const Common::Communication::DoubleWithAccuracy& position,
                                   const Common::Communication::DoubleWithAccuracy& distance)
    : m_time(timeMs)
    , m_force(force)
    , m_position(position)
    , m_distance(distance)
{
}

int StandTableRecord::columnCount() const
{
    return kRecordColumns;
}

QString StandTableRecord::timeText() const
{
    return CSV::formatTime(m_time, CSV::ClockColon);
}

// Null for the time column and for a column outside the record; value() then gives an empty
// variant and toolTip() none.
const Common::Communication::DoubleWithAccuracy* StandTableRecord::number(int column) const
{
    switch (column) {
    case 1:
        return &m_force;
    case 2:
        return &m_position;
    case 3:
        return &m_distance;
    default:
        return nullptr;
    }
}

QVariant StandTableRecord::value(int column) const
{
    if (column == 0)
        return timeText();
    const Common::Communication::DoubleWithAccuracy* cell = number(column);
    if (!cell)
        return {};
    return Common::cellNumberText(cell->value, decimals(*cell), kLongestCell, Common::uiLocale());
}

QVariant StandTableRecord::toolTip(int column) const
{
    const Common::Communication::DoubleWithAccuracy* cell = number(column);
    const QString whole =
        cell ? Common::cellNumberToolTip(cell->value, decimals(*cell), kLongestCell, Common::uiLocale()) : QString();
    // An invalid variant tells the view that there is no tool tip, which a variant holding an
    // empty string would not say as plainly.
    return whole.isEmpty() ? QVariant() : QVariant(whole);
}

} // namespace Ryn
