#include "common/data/values/DoubleWithAccuracy.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Common::Communication {

namespace {

bool isDigit(ushort c)
{
    return c >= '0' && c <= '9';
}

// Plain "[-]digits[.digits]" of a bounded length converts, correctly
// rounded, to the same double as the general conversion, with no overflow,
// underflow, exponent or whitespace to consider: the form of nearly every
// number a device or a data file holds.
std::optional<DoubleWithAccuracy> parsePlainDecimal(const QString& text)
{
    constexpr int kMaxPlainLength = 40;
    const int size = text.size();
    if (size == 0 || size > kMaxPlainLength)
        return std::nullopt;
    char bytes[kMaxPlainLength];
    const QChar* chars = text.constData();
    int i = chars[0] == QLatin1Char('-') ? 1 : 0;
    bytes[0] = '-';
    const int intStart = i;
    for (; i < size && isDigit(chars[i].unicode()); ++i)
        bytes[i] = char(chars[i].unicode());
    if (i == intStart)
        return std::nullopt;
    int decimals = 0;
    if (i < size) {
        if (chars[i] != QLatin1Char('.'))
            return std::nullopt;
        bytes[i++] = '.';
        const int fracStart = i;
        for (; i < size && isDigit(chars[i].unicode()); ++i)
            bytes[i] = char(chars[i].unicode());
        decimals = i - fracStart;
        if (i < size || decimals == 0)
            return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(bytes, bytes + size, value);
    if (error != std::errc() || end != bytes + size || !std::isfinite(value))
        return std::nullopt;
    return DoubleWithAccuracy{value, static_cast<quint16>(decimals)};
}

} // namespace

std::optional<DoubleWithAccuracy> parseDoubleWithAccuracy(const QString& text)
{
    if (const auto plain = parsePlainDecimal(text))
        return plain;

    bool ok = false;
    const double value = text.toDouble(&ok);
    // "nan" and "inf" convert, but no device or file measures them.
    if (!ok || !std::isfinite(value))
        return std::nullopt;

    int decimals = 0;
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        for (int i = point + 1; i < text.size() && text.at(i).isDigit(); ++i)
            ++decimals;
    }
    constexpr int kMaxDecimals = std::numeric_limits<quint16>::max();
    return DoubleWithAccuracy{value, static_cast<quint16>(qMin(decimals, kMaxDecimals))};
}

} // namespace Common::Communication
