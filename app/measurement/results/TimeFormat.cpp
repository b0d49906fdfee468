/*
 * Converts run times between milliseconds and the text of a result file's time column. The
 * constants that timeFormatText returns are the ones parseTime compares the header's text with, so
 * a written format is recognized when read back. Both readers return an empty optional for a cell
 * they refuse.
 */
#include "app/measurement/results/TimeFormat.h"

#include "common/data/values/TimeText.h"

#include <QRegularExpression>

#include <limits>

namespace Ryn::CSV {

namespace {

const QString kClockColon = QStringLiteral("mm:ss:zzz");
const QString kClockPoint = QStringLiteral("mm:ss.zzz");
const QString kMilliseconds = QStringLiteral("ms");

constexpr qint64 kMaxTime = std::numeric_limits<qint32>::max();

std::optional<qint32> parseMilliseconds(const QString& cell)
{
    bool ok = false;
    const qint64 value = cell.toLongLong(&ok);
    // Reading into 64 bits lets a value just past the 32-bit range be seen and refused, where the
    // cast alone would change it.
    if (!ok || value < 0 || value > kMaxTime)
        return std::nullopt;
    return static_cast<qint32>(value);
}

// Minutes of two or more digits, seconds below 60, three digits of milliseconds.
std::optional<qint32> parseClock(const QString& cell, QChar millisSeparator)
{
    // The limit of nine minute digits keeps the sum below far within 64 bits: 999999999 * 60000 is
    // about 6 * 10^13.
    static const QRegularExpression colon(QStringLiteral("^(\\d{2,9}):([0-5]\\d):(\\d{3})$"));
    static const QRegularExpression point(QStringLiteral("^(\\d{2,9}):([0-5]\\d)\\.(\\d{3})$"));
    const QRegularExpressionMatch match
        = (millisSeparator == QLatin1Char(':') ? colon : point).match(cell);
    if (!match.hasMatch())
        return std::nullopt;
    // 61:01:005 gives 61 * 60000 + 1 * 1000 + 5 = 3661005.
    const qint64 total = match.captured(1).toLongLong() * 60000 + match.captured(2).toLongLong() * 1000
        + match.captured(3).toLongLong();
    // The last clock time accepted is 35791:23:647, which is 2147483647 ms.
    if (total > kMaxTime)
        return std::nullopt;
    return static_cast<qint32>(total);
}

} // namespace

QString timeFormatText(TimeFormat format)
{
    switch (format) {
    case ClockColon:
        return kClockColon;
    case ClockPoint:
        return kClockPoint;
    case Milliseconds:
        return kMilliseconds;
    }
    // Reached only by a value outside the enumeration, as a cast from an integer can make.
    return {};
}

QString formatTime(quint32 msecs, TimeFormat format)
{
    switch (format) {
    case ClockColon:
        return Common::runClockText(msecs, QLatin1Char(':'));
    case ClockPoint:
        return Common::runClockText(msecs, QLatin1Char('.'));
    case Milliseconds:
        break;
    }
    // Milliseconds and values outside the enumeration both end here.
    return QString::number(msecs);
}

std::optional<qint32> parseTime(const QString& cell, const QString& format)
{
    if (format == kMilliseconds)
        return parseMilliseconds(cell);
    if (format == kClockColon)
        return parseClock(cell, QLatin1Char(':'));
    if (format == kClockPoint)
        return parseClock(cell, QLatin1Char('.'));
    // With an unknown header text the cell's own form decides: 01:02:003 and 62003 both give
    // 62003. A plain integer has no colon, so the two readers cannot both accept a cell.
    if (const auto clock = parseClock(cell, QLatin1Char(':')))
        return clock;
    return parseMilliseconds(cell);
}

} // namespace Ryn::CSV
