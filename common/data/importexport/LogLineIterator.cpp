/*
 * Produces the export's cells for one log record at a time. The source is held by reference and
 * must outlive the iterator.
 */
#include "common/data/importexport/LogLineIterator.h"

#include "common/data/importexport/ILogDataGetter.h"

namespace Common::Logging::CSV {

LineIterator::LineIterator(bool dotDecimal, const ILogDataGetter& source)
    : AbstractIndexLineIterator(source.recordCount(), dotDecimal)
    , m_source(source)
{
    // Visibility is read once here, so all lines have the same columns.
    for (int column = 0; column < source.columnCount(); ++column) {
        if (source.isColumnVisible(column))
            m_columns.append(column);
    }
}

QStringList LineIterator::line(int index)
{
    // With columns 0 and 2 shown, index 5 gives "5", cell 0, cell 2.
    QStringList cells{QString::number(index)};
    for (int column : m_columns)
        cells.append(m_source.cellText(index, column));
    return cells;
}

} // namespace Common::Logging::CSV
