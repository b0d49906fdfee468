/*
 * Quotes the cells of another iterator as they are handed out. Position, reset and line total are
 * those of the wrapped iterator, so moving one moves the other, and it must outlive this object.
 */
#include "common/data/csv/QuotingLineIterator.h"

#include "common/data/csv/CsvFormat.h"

namespace Common::CSV {

QuotingLineIterator::QuotingLineIterator(ILineIterator& rows, const QString& separator)
    : m_rows(rows)
    , m_separator(effectiveSeparator(separator))
{
}

QStringList QuotingLineIterator::next()
{
    QStringList cells = m_rows.next();
    for (QString& cell : cells)
        cell = quoted(cell, m_separator);
    return cells;
}

bool QuotingLineIterator::hasNext() const
{
    return m_rows.hasNext();
}

void QuotingLineIterator::reset()
{
    m_rows.reset();
}

int QuotingLineIterator::lineTotal() const
{
    return m_rows.lineTotal();
}

QString QuotingLineIterator::quoted(const QString& cell, const QString& separator)
{
    const QChar quote = QLatin1Char('"');
    bool needed = false;
    for (const QChar c : cell) {
        // One character of the separator is enough: with ";" and TAB, the cell "a;b" is quoted
        // though it does not hold the whole separator.
        if (c == quote || c == QLatin1Char('\r') || c == QLatin1Char('\n') || separator.contains(c)) {
            needed = true;
            break;
        }
    }
    if (!needed)
        return cell;
    QString text = cell;
    // Inner quotes are doubled before the outer pair is added, which must stay single: a"b becomes
    // "a""b".
    text.replace(quote, QLatin1String("\"\""));
    return quote + text + quote;
}

} // namespace Common::CSV
