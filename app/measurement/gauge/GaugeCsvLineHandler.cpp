#include "app/measurement/gauge/GaugeCsvLineHandler.h"

#include "app/measurement/gauge/GaugeCsvHeaderHandler.h"
#include "app/measurement/gauge/IForceAppendable.h"
#include "app/measurement/results/MorvaneDataErrorDescriptor.h"
#include "app/measurement/results/ResultRowChecks.h"

namespace Ryn::Fg::CSV {

namespace {

constexpr int kFields = 2;

} // namespace

LineHandler::LineHandler(const HeaderUnits& header, IForceAppendable& appendable,
                         bool dotDecimal)
    : AbstractLineHandler(dotDecimal)
    , m_header(header)
    , m_appendable(appendable)
{
}

bool LineHandler::handleLine(const QStringList& cells)
{
    using Errors = MorvaneDataErrorDescriptor;
    if (cells.isEmpty())
        return true;
    // A stand's file says so, rather than which of its columns are too many.
    if (m_header.standColumn)
        return refuse(Errors::standFile());
    // Cells count as the line holds them, the empty one after its last
    // separator included: a row that lost its last value has that value empty.
    if (cells.size() < kFields)
        return refuse(Errors::invalidFieldsCount(kFields, cells.size()));
    QString error;
    const auto time =
        Ryn::CSV::ResultRowChecks::time(cells.at(0), m_header.time, m_previousTime, error);
    if (!time)
        return refuse(error);
    const int interval = m_previousTime < 0 ? 0 : *time - m_previousTime;
    m_previousTime = *time;
    const auto force = parseNumber(cells.at(1));
    if (!force)
        return refuse(Errors::forceParseError(cells.at(1)));
    // Checked after the values, so a value the line cannot hold is named first.
    if (!Ryn::CSV::ResultRowChecks::withinColumns(cells, qMax(kFields, m_header.columns), error))
        return refuse(error);
    m_appendable.appendForce(interval, force->value);
    return true;
}

bool LineHandler::refuse(const QString& error)
{
    m_lastError = error;
    return false;
}

} // namespace Ryn::Fg::CSV
