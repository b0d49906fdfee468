#include "app/measurement/gauge/GaugeCsvLineHandler.h"

#include "app/measurement/gauge/IForceAppendable.h"
#include "app/measurement/results/MorvaneDataErrorDescriptor.h"
#include "app/measurement/results/TimeFormat.h"

namespace Ryn::Fg::CSV {

namespace {

constexpr int kFields = 2;

} // namespace

LineHandler::LineHandler(const QString& timeFormat, IForceAppendable& appendable,
                         bool dotDecimal)
    : AbstractLineHandler(dotDecimal)
    , m_timeFormat(timeFormat)
    , m_appendable(appendable)
{
}

bool LineHandler::handleLine(const QStringList& cells)
{
    using Errors = MorvaneDataErrorDescriptor;
    if (cells.isEmpty())
        return true;
    // Every cell is followed by a separator: the empty piece after the last
    // one is no cell.
    const int count = cells.size() > 1 && cells.last().isEmpty() ? cells.size() - 1 : cells.size();
    if (count < kFields)
        return refuse(Errors::invalidFieldsCount(kFields, count));
    const auto time = Ryn::CSV::parseTime(cells.at(0), m_timeFormat);
    if (!time)
        return refuse(Errors::timeParseError(cells.at(0)));
    if (*time < m_previousTime)
        return refuse(Errors::timeOrderError(
            Ryn::CSV::formatTime(static_cast<quint32>(m_previousTime), Ryn::CSV::ClockColon),
            Ryn::CSV::formatTime(static_cast<quint32>(*time), Ryn::CSV::ClockColon)));
    const int interval = m_previousTime < 0 ? 0 : *time - m_previousTime;
    m_previousTime = *time;
    const auto force = parseNumber(cells.at(1));
    if (!force)
        return refuse(Errors::forceParseError(cells.at(1)));
    m_appendable.appendForce(interval, force->value);
    return true;
}

bool LineHandler::refuse(const QString& error)
{
    m_lastError = error;
    return false;
}

} // namespace Ryn::Fg::CSV
