#include "app/measurement/stand/StandTableRecord.h"

#include "app/measurement/results/TimeFormat.h"

#include <algorithm>

namespace Ryn {

namespace {

constexpr int kRecordColumns = 4;
constexpr int kMinDecimals = 2;

QString cellText(const Common::Communication::DoubleWithAccuracy& number)
{
    return QString::number(number.value, 'f', std::max<int>(kMinDecimals, number.decimals));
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

QVariant StandTableRecord::value(int column) const
{
    switch (column) {
    case 0:
        return timeText();
    case 1:
        return cellText(m_force);
    case 2:
        return cellText(m_position);
    case 3:
        return cellText(m_distance);
    default:
        return {};
    }
}

} // namespace Ryn
