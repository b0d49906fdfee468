/*
 * Converts between second or millisecond counts and clock texts, with the QTime helpers wrapping
 * at midnight and the run clock counting on.
 */
#include "common/data/values/TimeText.h"

namespace Common {

int secondsOfDay(const QTime& time)
{
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

QTime timeFromSeconds(unsigned seconds)
{
    return QTime(0, 0, 0).addSecs(static_cast<int>(seconds % 86400u));
}

QTime timeFromSecondsAsMsecs(unsigned seconds)
{
    // Reduced to one day before the multiplication, so the product is at most 86399000 and fits
    // both unsigned and int; 90000 s gives 01:00:00.
    return QTime(0, 0, 0, 0).addMSecs(static_cast<int>((seconds % 86400u) * 1000u));
}

QTime timeFromMsecs(unsigned msecs)
{
    return QTime(0, 0, 0, 0).addMSecs(static_cast<int>(msecs % 86400000u));
}

QString msecsToTimeText(unsigned msecs, const QString& format)
{
    return timeFromMsecs(msecs).toString(format);
}

QString minutesSecondsText(const QTime& time)
{
    return time.toString(QStringLiteral("mm:ss"));
}

QString hoursMinutesSecondsText(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QString runClockText(qint64 msecs, QChar msecsSeparator)
{
    const bool negative = msecs < 0;
    // Negating after the cast to unsigned also holds for the lowest qint64, which has no positive
    // counterpart; -1500 becomes 1500 and reads "-00:01.500".
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(msecs) : static_cast<quint64>(msecs);
    const quint64 minutes = magnitude / 60000u;
    const quint64 seconds = magnitude / 1000u % 60u;
    const quint64 millis = magnitude % 1000u;
    return QStringLiteral("%1%2:%3%4%5")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(msecsSeparator)
        .arg(millis, 3, 10, QLatin1Char('0'));
}

} // namespace Common
