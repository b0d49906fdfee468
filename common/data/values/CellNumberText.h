#pragma once

#include <QString>

class QLocale;

namespace Common {

// A measured number as a table cell shows it, in at most `longest`
// characters: fixed notation with the given decimals (a negative count: the
// shortest that reads back the same number) while that fits; a number too
// large or too small for that (forces near the limits of a double) to as
// many significant digits as fit beside its exponent. So no cell widens its
// table, and with it the window, by hundreds of digits. Saved files write
// numbers on their own and keep every digit. The locale gives the decimal
// point: the screen's language, not the files' settings.
QString cellNumberText(double value, int decimals, int longest, const QLocale& locale);
// The whole number for the cell's tool tip when cellNumberText shortened it;
// empty otherwise.
QString cellNumberToolTip(double value, int decimals, int longest, const QLocale& locale);

} // namespace Common
