/*
 * Turns a row's stored time and force into table text on request; the record itself keeps only the
 * two numbers. The cell and its tooltip are made by separate helpers from the same force.
 */
#include "app/measurement/gauge/ForcegaugeRecord.h"

#include "app/measurement/results/TimeFormat.h"
#include "common/data/values/CellNumberText.h"
#include "common/shell/translation/UiLocale.h"

#include <QLocale>

namespace Ryn::Fg {

namespace {

constexpr int kColumns = 2;
// The run's one number column has room for them.
constexpr int kLongestCell = 16;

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
        return Common::cellNumberText(m_force, QLocale::FloatingPointShortest, kLongestCell, Common::uiLocale());
    default:
        return {};
    }
}

QVariant ForcegaugeRecord::toolTip(int column) const
{
    if (column != 1)
        return {};
    // The format, length limit and locale must match those in value(), or the tooltip could
    // disagree with the cell about which forces were shortened.
    const QString whole =
        Common::cellNumberToolTip(m_force, QLocale::FloatingPointShortest, kLongestCell, Common::uiLocale());
    return whole.isEmpty() ? QVariant() : QVariant(whole);
}

} // namespace Ryn::Fg
