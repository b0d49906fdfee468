#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Ryn::CSV {

// How the time column of a result file is written.
enum TimeFormat : int {
    ClockColon = 0,  // "mm:ss:zzz"
    ClockPoint = 1,  // "mm:ss.zzz"
    Milliseconds = 2 // "ms"
};

// The text between the brackets of the time column's header; empty for a
// value outside the enumeration.
QString timeFormatText(TimeFormat format);

// Clock forms count whole minutes past 59 (61:01:005), at least two digits;
// any other format gives the decimal milliseconds.
QString formatTime(quint32 msecs, TimeFormat format);

// The milliseconds of a cell written in the header's format text. "ms" reads
// a decimal integer; either clock form reads that form only; any other text
// tries "mm:ss:zzz" and then an integer. Minutes may run past 59. Empty for a
// cell that is no time, negative or beyond the 32-bit range.
std::optional<qint32> parseTime(const QString& cell, const QString& format);

} // namespace Ryn::CSV
