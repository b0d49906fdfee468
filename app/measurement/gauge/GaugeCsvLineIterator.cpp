/*
 * Builds each data line from the run when its index is asked for, with the cells in the order of
 * the exporter's Time and Force header.
 */
#include "app/measurement/gauge/GaugeCsvLineIterator.h"

#include "app/measurement/gauge/IDataInterface.h"

#include <QLocale>

namespace Ryn::Fg::CSV {

// The row count is taken once, here, and the run is kept by reference, so it must outlive the
// iterator.
LineIterator::LineIterator(Ryn::CSV::TimeFormat format, const IDataInterface& runData,
                           bool dotDecimal)
    : AbstractIndexLineIterator(runData.rowCount(), dotDecimal)
    , m_format(format)
    , m_runData(runData)
{
}

QStringList LineIterator::line(int index)
{
    return {Ryn::CSV::formatTime(m_runData.time(index), m_format),
            formatNumber(m_runData.force(index), 'f', QLocale::FloatingPointShortest)};
}

} // namespace Ryn::Fg::CSV
