/*
 * Turns the header row into the units and column facts that the line handling checks afterwards.
 * Each cell is split into a name and a unit, and known names fill the shared Units; other names
 * are skipped.
 */
#include "app/measurement/stand/StandCsvHeaderHandler.h"

#include "app/measurement/stand/StandCsvUnits.h"
#include "common/data/csv/CsvFormat.h"

namespace Ryn::Stand::CSV {

HeaderHandler::HeaderHandler(Units& units)
    : m_units(units)
{
}

void HeaderHandler::handleHeader(const QStringList& cells)
{
    m_units.columns = Common::CSV::usedCells(cells);
    for (const QString& cell : cells) {
        const QString name = Common::CSV::nameOfHeader(cell);
        const QString unit = Common::CSV::unitOfHeader(cell);
        if (name == QLatin1String("Time")) {
            m_units.time = unit;
        } else if (name == QLatin1String("Force")) {
            m_units.force = unit;
            // Set even when the unit is empty: a header that names the column without a unit still
            // has the column.
            m_units.forceColumn = true;
        } else if (name == QLatin1String("Position")) {
            m_units.position = unit;
            m_units.lengthColumn = true;
        } else if (name == QLatin1String("Distance")) {
            m_units.distance = unit;
            m_units.lengthColumn = true;
        }
    }
}

} // namespace Ryn::Stand::CSV
