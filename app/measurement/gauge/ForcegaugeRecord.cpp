#include "app/measurement/gauge/ForcegaugeRecord.h"

#include "app/measurement/results/TimeFormat.h"

#include <QLocale>

namespace Ryn::Fg {

namespace {

constexpr int kColumns = 2;

} // namespace

ForcegaugeRecord::ForcegaugeRecord(quint32 timeMs, double force)
    : m_time(timeMs)
    , m_force(force)
{
}

int ForcegaugeRecord::columnCount() const
{
    return kColumns;
}

QString ForcegaugeRecord::timeText() const
{
    return CSV::formatTime(m_time, CSV::ClockColon);
}

QVariant ForcegaugeRecord::value(int column) const
{
    switch (column) {
    case 0:
        return timeText();
    case 1:
        return QString::number(m_force, 'f', QLocale::FloatingPointShortest);
    default:
        return {};
    }
}

} // namespace Ryn::Fg
