/*
 * Builds the translated messages that refuse a result file or one of its lines. Text taken from a
 * file passes through quoted() before it enters the rich text, while numbers and fixed texts go in
 * directly. The builders are static, so callers need no object.
 */
#include "app/measurement/results/MorvaneDataErrorDescriptor.h"

#include "common/data/values/QuotedText.h"

namespace {

// What the file holds, as the box shows it: escaped, a long text by its start.
QString quoted(const QString& fromFile)
{
    // Shortening comes before escaping: the other way round, the cut could split an escaped
    // character and leave broken markup. A less-than sign in a cell is shown as that sign and does
    // not open a tag.
    return Common::shortQuote(fromFile).toHtmlEscaped();
}

} // namespace

QString MorvaneDataErrorDescriptor::invalidFieldsCount(int expected, int actual)
{
    return tr("Invalid fields count: expected %1, got %2").arg(expected).arg(actual);
}

QString MorvaneDataErrorDescriptor::timeParseError(const QString& cell)
{
    return tr("Could not parse time: %1").arg(quoted(cell));
}

QString MorvaneDataErrorDescriptor::forceParseError(const QString& cell)
{
    return tr("Could not parse force: %1").arg(quoted(cell));
}

QString MorvaneDataErrorDescriptor::positionParseError(const QString& cell)
{
    return tr("Could not parse position: %1").arg(quoted(cell));
}

QString MorvaneDataErrorDescriptor::distanceParseError(const QString& cell)
{
    return tr("Could not parse distance: %1").arg(quoted(cell));
}

QString MorvaneDataErrorDescriptor::timeOrderError(const QString& previous, const QString& current)
{
    // Both times go in through one arg() call; with two chained calls, a marker such as %1 inside
    // the first value would be replaced by the second.
    return tr("Time has value which is smaller than previous record:<br>previous = %1,<br>current = %2")
        .arg(quoted(previous), quoted(current));
}

QString MorvaneDataErrorDescriptor::unsupportedUnits(const QString& units)
{
    return tr("Unsupported units in the file header: %1").arg(quoted(units));
}

QString MorvaneDataErrorDescriptor::forceGaugeFile()
{
    return tr("This is a force gauge's result file: load it on the Force gauge page.");
}

QString MorvaneDataErrorDescriptor::valuesBeyondColumns(int columns, int cells)
{
    // For 3 columns and 5 cells the English text opens with "expected 3, got 5", and the likely
    // cause follows on a new line.
    return invalidFieldsCount(columns, cells) + QStringLiteral("<br>")
           + tr("The line holds values beyond the file's columns. A file written with a decimal "
                "comma and a comma as column separator splits each number in two: load it with "
                "the separators it was written with.");
}

QString MorvaneDataErrorDescriptor::standFile()
{
    return tr("This is a stand's result file: load it on the Stand view page.");
}

#include "moc_MorvaneDataErrorDescriptor.cpp"
