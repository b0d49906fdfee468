/*
 * Produces the data rows of an exported run by index, reading the values from the run only when a
 * line is asked for.
 */
#include "app/measurement/stand/StandCsvLineIterator.h"

#include "app/measurement/stand/IRunDataGetter.h"

#include <QLocale>

namespace Ryn::Stand::CSV {

// The row count is read once here, and the run is held by reference, so it must outlive the
// iterator.
LineIterator::LineIterator(Ryn::CSV::TimeFormat format, const IRunDataGetter& runData,
                           bool dotDecimal)
    : AbstractIndexLineIterator(runData.count(), dotDecimal)
    , m_format(format)
    , m_runData(runData)
{
}

QStringList LineIterator::line(int index)
{
    return {Ryn::CSV::formatTime(static_cast<quint32>(m_runData.time(index)), m_format),
            number(m_runData.force(index)), number(m_runData.position(index)),
            number(m_runData.distance(index))};
}

QString LineIterator::number(double value) const
{
    return formatNumber(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace Ryn::Stand::CSV
