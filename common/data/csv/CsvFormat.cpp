/*
 * Turns cells and metadata values into CSV text and back, and tells whether a line would survive
 * that round trip. joinCells() fixes the line shape the rest relies on: a separator follows the
 * last cell too, so a split yields one more piece at the end, which the round-trip check and the
 * header detection drop. Metadata values take a path of their own through escapeMetaValue() and
 * unescapeMetaValue(). The functions keep no state and leave their arguments unchanged.
 */
#include "common/data/csv/CsvFormat.h"

#include <QStringList>

namespace Common::CSV {

QString effectiveSeparator(const QString& separator)
{
    return separator.isEmpty() ? kDefaultSeparator : separator;
}

QString escapeMetaValue(const QString& value)
{
    QString escaped = value;
    // Backslashes are doubled first. Done later, this would also double the ones put in for CR, LF
    // and TAB, and a line feed would read back as a backslash and an "n".
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    escaped.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return escaped;
}

QString unescapeMetaValue(const QString& value)
{
    QString result;
    result.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash in last place has no partner; testing for it here also keeps at(i + 1)
        // inside the text.
        if (c != QLatin1Char('\\') || i + 1 >= value.size()) {
            result.append(c);
            continue;
        }
        const QChar next = value.at(i + 1);
        if (next == QLatin1Char('\\'))
            result.append(QLatin1Char('\\'));
        else if (next == QLatin1Char('r'))
            result.append(QLatin1Char('\r'));
        else if (next == QLatin1Char('n'))
            result.append(QLatin1Char('\n'));
        else if (next == QLatin1Char('t'))
            result.append(QLatin1Char('\t'));
        else {
            // Only the backslash is consumed, so the character after it gets its own turn in the
            // loop.
            result.append(c);
            continue;
        }
        // Steps over the second character of the pair. Otherwise an escaped backslash followed by
        // "n" would have its second backslash read again and end as a line break.
        ++i;
    }
    return result;
}

QString joinCells(const QStringList& cells, const QString& separator)
{
    QString line;
    for (const QString& cell : cells)
        line += cell + separator;
    return line;
}

namespace {

bool holdsLineBreak(QStringView text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    }
    return false;
}

// The line as it was checked before: joined, line breaks dropped, split.
bool splitsBackByJoining(const QStringList& cells, const QString& separator)
{
    QString line = joinCells(cells, separator);
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    QStringList parts = line.split(separator, Qt::KeepEmptyParts);
    // Just one empty piece goes, so cells that are really empty at the end of the row still count
    // in the comparison.
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts == cells;
}

} // namespace

bool cellsSplitBack(const QStringList& cells, const QString& separator)
{
    // A separator holding a line break changes when breaks are dropped.
    if (separator.isEmpty() || holdsLineBreak(separator))
        return splitsBackByJoining(cells, separator);
    const int length = separator.size();
    for (const QString& cell : cells) {
        // A dropped line break shortens the line, so some cell reads back
        // shorter than it was written.
        if (holdsLineBreak(cell) || cell.contains(separator))
            return false;
        // A separator that starts in the cell's tail and runs on into the
        // separator written after it would cut the cell short.
        for (int k = 1; k < length && k <= cell.size(); ++k) {
            // Tries each overlap of k characters. With separator ";;" the cell "a;" is written as
            // "a;;;", which splits after "a": k = 1 finds it. With ";" and TAB the same cell
            // passes, as the separator does not overlap itself.
            if (QStringView(cell).right(k) == QStringView(separator).left(k)
                && QStringView(separator).left(length - k) == QStringView(separator).mid(k))
                return false;
        }
    }
    return true;
}

QString separatorOfHeader(const QString& header, const QString& configured)
{
    const QString candidates[] = {QStringLiteral(","), QStringLiteral(";"), QStringLiteral("\t"),
                                  QStringLiteral("|"), kDefaultSeparator, configured};
    QString found;
    for (const QString& candidate : candidates) {
        // Every candidate is tried, so the order of the list does not decide between a short and a
        // longer match. An empty `configured` can never win, as its size is not above zero.
        if (candidate.size() > found.size() && header.endsWith(candidate))
            found = candidate;
    }
    if (found.isEmpty())
        return {};
    QStringList cells = header.split(found, Qt::KeepEmptyParts);
    // The piece after the closing separator is no header cell; left in, it would be empty and fail
    // the check below.
    cells.removeLast();
    for (const QString& cell : cells) {
        // One blank name, as in "A,,B,", makes the guess doubtful, and the caller gets no
        // separator at all.
        if (cell.trimmed().isEmpty())
            return {};
    }
    return found;
}

QString nameOfHeader(const QString& cell)
{
    const int open = cell.indexOf(QLatin1Char('['));
    return (open < 0 ? cell : cell.left(open)).trimmed();
}

QString unitOfHeader(const QString& cell)
{
    const int open = cell.indexOf(QLatin1Char('['));
    const int close = cell.indexOf(QLatin1Char(']'));
    // Brackets in the wrong order, as in "a] [b", count as no unit.
    if (open < 0 || close < 0 || close < open)
        return {};
    // In "Time [ms]" the brackets stand at 5 and 8, so this takes 2 characters from 6: "ms".
    return cell.mid(open + 1, close - open - 1).trimmed();
}

int usedCells(const QStringList& cells)
{
    int used = cells.size();
    // Empty cells between filled ones count: "a", "", "b", "" gives 3. A row of empty cells gives
    // 0.
    while (used > 0 && cells.at(used - 1).isEmpty())
        --used;
    return used;
}

} // namespace Common::CSV
