#pragma once

#include <QLocale>
#include <QString>

namespace Common {

// The locale of the language the program speaks, which may differ from the
// system's: dates, times and numbers are shown in it, numbers without group
// separators. Each catalogue names its own locale, so the answer follows
// every language switch.
QLocale uiLocale();

// A number as the screen shows it: tables, plot axes, statistics and tool
// tips write it in the program's language ("2,30" in Polish). Files and the
// devices' lines keep their own formats.
QString uiNumber(double value, char format = 'g', int precision = 6);

// Makes the program's language the default locale, so that Qt's own number
// fields (spin boxes) read and write numbers as the rest of the page shows
// them, and tells every window of the change.
void applyUiLocale();

} // namespace Common
