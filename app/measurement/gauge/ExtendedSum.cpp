#include "app/measurement/gauge/ExtendedSum.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace Ryn::Fg {

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

} // namespace

void ExtendedSum::add(double value)
{
    double next = m_scaled + std::ldexp(value, -m_scale);
    if (!std::isfinite(next)) {
        // Both halves are finite and so is their sum: one more power of two
        // is enough.
        ++m_scale;
        next = std::ldexp(m_scaled, -1) + std::ldexp(value, -m_scale);
    }
    // Back towards the plain sum as soon as it fits again; doubling is exact.
    while (m_scale > 0 && std::abs(next) <= kLargest / 2) {
        next *= 2;
        --m_scale;
    }
    m_scaled = next;
}

double ExtendedSum::value() const
{
    return std::ldexp(m_scaled, m_scale);
}

double ExtendedSum::dividedBy(int count) const
{
    return std::ldexp(m_scaled / static_cast<double>(count), m_scale);
}

QString ExtendedSum::text(int digits, const QLocale& locale) const
{
    if (fitsDouble())
        return locale.toString(m_scaled, 'g', digits);
    // A power of ten larger than the scale's power of two brings the sum
    // into range; its exponent is added back to the text.
    const int shift = static_cast<int>(std::ceil(m_scale * std::log10(2.0))) + 1;
    const double reduced = std::ldexp(m_scaled / std::pow(10.0, shift), m_scale);
    const QString reducedText = locale.toString(reduced, 'e', digits - 1);
    const int e = reducedText.indexOf(locale.exponential(), 0, Qt::CaseInsensitive);
    QString mantissa = reducedText.left(e);
    // 'g' drops trailing zeros after the point, and the point with them.
    if (mantissa.contains(locale.decimalPoint())) {
        while (mantissa.endsWith(QLatin1Char('0')))
            mantissa.chop(1);
        if (mantissa.endsWith(locale.decimalPoint()))
            mantissa.chop(1);
    }
    const int exponent = reducedText.mid(e + 1).toInt() + shift;
    return mantissa + QStringLiteral("e+") + QString::number(exponent);
}

} // namespace Ryn::Fg
