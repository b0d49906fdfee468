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
            result.append(c);
            continue;
        }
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

QString nameOfHeader(const QString& cell)
{
    const int open = cell.indexOf(QLatin1Char('['));
    return (open < 0 ? cell : cell.left(open)).trimmed();
}

QString unitOfHeader(const QString& cell)
{
    const int open = cell.indexOf(QLatin1Char('['));
    const int close = cell.indexOf(QLatin1Char(']'));
    if (open < 0 || close < 0 || close < open)
        return {};
    return cell.mid(open + 1, close - open - 1).trimmed();
}

} // namespace Common::CSV
