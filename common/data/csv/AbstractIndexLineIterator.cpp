/*
 * Keeps the row position for subclasses, which supply the cells through line; reset allows another
 * pass.
 */
#include "common/data/csv/AbstractIndexLineIterator.h"

namespace Common::CSV {

AbstractIndexLineIterator::AbstractIndexLineIterator(int lineCount, bool dotDecimal)
    : m_lineCount(lineCount)
    , m_dotDecimal(dotDecimal)
{
}

QStringList AbstractIndexLineIterator::next()
{
    // Past the end the result is an empty list, so callers tell the end by hasNext.
    if (m_index >= m_lineCount)
        return {};
    return line(m_index++);
}

bool AbstractIndexLineIterator::hasNext() const
{
    return m_index < m_lineCount;
}

void AbstractIndexLineIterator::reset()
{
    m_index = 0;
}

QString AbstractIndexLineIterator::formatNumber(double value, char format, int precision) const
{
    QString text = QString::number(value, format, precision);
    // QString::number writes "." in any locale: 2.5 with 'f' and 2 gives "2.50", then "2,50".
    if (!m_dotDecimal)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

} // namespace Common::CSV
