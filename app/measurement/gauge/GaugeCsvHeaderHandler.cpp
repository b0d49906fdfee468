/*
 * Finds the columns by name rather than position and writes what it learns into a HeaderUnits
 * owned by the caller.
 */
#include "app/measurement/gauge/GaugeCsvHeaderHandler.h"

#include "common/data/csv/CsvFormat.h"

namespace Ryn::Fg::CSV {

HeaderHandler::HeaderHandler(HeaderUnits& units)
    : m_units(units)
{
}

void HeaderHandler::handleHeader(const QStringList& cells)
{
    m_units.columns = Common::CSV::usedCells(cells);
    // Names must match exactly, case included, and other cells are passed over. When a name occurs
    // twice, the later cell's unit stays.
    for (const QString& cell : cells) {
        const QString name = Common::CSV::nameOfHeader(cell);
        if (name == QLatin1String("Time"))
            m_units.time = Common::CSV::unitOfHeader(cell);
        else if (name == QLatin1String("Force"))
            m_units.force = Common::CSV::unitOfHeader(cell);
        else if (name == QLatin1String("Position") || name == QLatin1String("Distance"))
            m_units.standColumn = true;
    }
}

} // namespace Ryn::Fg::CSV
