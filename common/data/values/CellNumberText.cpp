#include "common/data/values/CellNumberText.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Common {

namespace {

// Beside the significant digits: a sign, a point and "e+308".
constexpr int kExponentFormExtra = 7;

// The fixed text when it fits; never written out when it is known to be too
// long (a 1e308 has 309 digits, a stand may send any count of decimals).
bool fixedText(double value, int decimals, int longest, const QLocale& locale, QString* text)
{
    if (std::abs(value) >= std::pow(10.0, longest) || decimals > longest)
        return false;
    *text = locale.toString(value, 'f', decimals);
    return text->size() <= longest;
}

QString shortened(double value, int longest, const QLocale& locale)
{
    return locale.toString(value, 'g', std::max(1, longest - kExponentFormExtra));
}

} // namespace

QString cellNumberText(double value, int decimals, int longest, const QLocale& locale)
{
    QString text;
    if (fixedText(value, decimals, longest, locale, &text))
        return text;
    return shortened(value, longest, locale);
}

QString cellNumberToolTip(double value, int decimals, int longest, const QLocale& locale)
{
    QString text;
    if (fixedText(value, decimals, longest, locale, &text))
        return {};
    // The shortest text that reads back as the same number.
    const QString whole = locale.toString(value, 'g', QLocale::FloatingPointShortest);
    return whole == shortened(value, longest, locale) ? QString() : whole;
}

} // namespace Common
