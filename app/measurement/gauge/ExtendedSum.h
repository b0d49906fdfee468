#pragma once

#include <QMetaType>
#include <QString>

class QLocale;

namespace Ryn::Fg {

// The sum of finite doubles, kept past the range of a double: forces near
// the largest double add up to more than a double holds, and the sum of a
// run is still a number. Below that range it is the plain double sum, to
// the bit.
class ExtendedSum
{
public:
    void add(double value);

    // Whether a double holds the sum.
    bool fitsDouble() const { return m_scale == 0; }
    // The sum; infinite with its sign past the range of a double.
    double value() const;
    // The sum divided by count (above 0): finite as the mean of the
    // addends is, give or take the rounding at the edge of the range.
    double dividedBy(int count) const;
    // In the general ('g') form with `digits` significant digits; past the
    // range of a double with the exponent it has, such as 3.59539e+308; the
    // decimal point of the locale.
    QString text(int digits, const QLocale& locale) const;

private:
    // The sum is m_scaled * 2^m_scale; m_scale is 0 while a double holds it.
    double m_scaled = 0.0;
    int m_scale = 0;
};

} // namespace Ryn::Fg

Q_DECLARE_METATYPE(Ryn::Fg::ExtendedSum)
