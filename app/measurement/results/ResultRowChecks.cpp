/*
 * Checks a row's time and its cell count for a result file. Both checks show a refusal in their
 * return value and put the message in error, which is left untouched when the row passes.
 */
#include "app/measurement/results/ResultRowChecks.h"

#include "app/measurement/results/MorvaneDataErrorDescriptor.h"
#include "app/measurement/results/TimeFormat.h"
#include "common/data/csv/CsvFormat.h"

namespace Ryn::CSV {

std::optional<qint32> ResultRowChecks::time(const QString& cell, const QString& format,
                                            qint32 previous, QString& error)
{
    const auto time = parseTime(cell, format);
    if (!time) {
        error = MorvaneDataErrorDescriptor::timeParseError(cell);
        return std::nullopt;
    }
    // Equal times pass: after 1500, a row at 1500 is taken and one at 1499 is refused.
    if (*time < previous) {
        // Neither value can be negative here, since parseTime gives 0 or more and previous is
        // larger still, so the casts keep them.
        error = MorvaneDataErrorDescriptor::timeOrderError(
            formatTime(static_cast<quint32>(previous), ClockColon),
            formatTime(static_cast<quint32>(*time), ClockColon));
        return std::nullopt;
    }
    return time;
}

bool ResultRowChecks::withinColumns(const QStringList& cells, int columns, QString& error)
{
    const int used = Common::CSV::usedCells(cells);
    if (used <= columns)
        return true;
    error = MorvaneDataErrorDescriptor::valuesBeyondColumns(columns, used);
    return false;
}

} // namespace Ryn::CSV
