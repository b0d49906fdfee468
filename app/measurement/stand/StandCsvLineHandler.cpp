#include "app/measurement/stand/StandCsvLineHandler.h"

#include "app/measurement/results/MorvaneDataErrorDescriptor.h"
#include "app/measurement/results/ResultRowChecks.h"
#include "app/measurement/stand/StandCsvUnits.h"

namespace Ryn::Stand::CSV {

namespace {

constexpr int kFields = 4;

} // namespace

LineHandler::LineHandler(const Units& units, Append append, bool dotDecimal)
    : AbstractLineHandler(dotDecimal)
    , m_units(units)
    , m_append(std::move(append))
{
}

bool LineHandler::handleLine(const QStringList& cells)
{
    using Errors = MorvaneDataErrorDescriptor;
    if (cells.isEmpty())
        return true;
    // A force gauge's file says so, rather than what its header lacks.
    if (m_units.isForceGaugeHeader())
        return refuse(Errors::forceGaugeFile());
    // The header is read before the first line and does not change after it.
    if (!m_unitsAllowed)
        m_unitsAllowed = m_units.unitSystem().has_value();
    if (!*m_unitsAllowed)
        return refuse(Errors::unsupportedUnits(m_units.valueUnitsText()));
    // Cells count as the line holds them, the empty one after its last
    // separator included: a row that lost its last value has that value empty.
    if (cells.size() < kFields)
        return refuse(Errors::invalidFieldsCount(kFields, cells.size()));
    QString error;
    const auto time =
        Ryn::CSV::ResultRowChecks::time(cells.at(0), m_units.time, m_previousTime, error);
    if (!time)
        return refuse(error);
    m_previousTime = *time;
    const auto force = parseNumber(cells.at(1));
    if (!force)
        return refuse(Errors::forceParseError(cells.at(1)));
    const auto position = parseNumber(cells.at(2));
    if (!position)
        return refuse(Errors::positionParseError(cells.at(2)));
    const auto distance = parseNumber(cells.at(3));
    if (!distance)
        return refuse(Errors::distanceParseError(cells.at(3)));
    // Checked after the values, so a value the line cannot hold is named first.
    if (!Ryn::CSV::ResultRowChecks::withinColumns(cells, qMax(kFields, m_units.columns), error))
        return refuse(error);
    m_append(*time, *force, *position, *distance);
    return true;
}

bool LineHandler::refuse(const QString& error)
{
    m_lastError = error;
    return false;
}

} // namespace Ryn::Stand::CSV
