#pragma once

#include <QString>
#include <QTime>

namespace Common {

// Conversions between run times and clock texts, all counted from 00:00:00.000.

// Whole seconds of the day; milliseconds are dropped.
int secondsOfDay(const QTime& time);
QTime timeFromSeconds(unsigned seconds);
QTime timeFromSecondsAsMsecs(unsigned seconds);
// Wraps at midnight like any QTime.
QTime timeFromMsecs(unsigned msecs);
// timeFromMsecs written with the pattern, so it wraps at an hour for "mm:...".
QString msecsToTimeText(unsigned msecs, const QString& format);
QString minutesSecondsText(const QTime& time);
QString hoursMinutesSecondsText(const QTime& time);

// A run clock that counts whole minutes past 59 instead of wrapping at an hour:
// 3661500 ms reads "61:01.500". At least two minute digits; a negative time
// gets a leading "-". The separator goes between seconds and milliseconds.
QString runClockText(qint64 msecs, QChar msecsSeparator = QLatin1Char('.'));

} // namespace Common
