#include "common/data/values/DoubleWithAccuracy.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Common::Communication {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Plain decimals of a bounded length convert, correctly rounded, to the same
// double as the general conversion, with no overflow, underflow, exponent or
// whitespace to consider: the form of nearly every number a device or a data
// file holds.
std::optional<DoubleWithAccuracy> parsePlainDecimal(const char* text, int size)
{
    if (size <= 0 || size > kMaxPlainDecimalLength)
        return std::nullopt;
    int i = text[0] == '-' ? 1 : 0;
    const int intStart = i;
    while (i < size && isDigit(text[i]))
        ++i;
    if (i == intStart)
        return std::nullopt;
    int decimals = 0;
    if (i < size) {
        if (text[i] != '.')
            return std::nullopt;
        const int fracStart = ++i;
        while (i < size && isDigit(text[i]))
            ++i;
        decimals = i - fracStart;
        if (i < size || decimals == 0)
            return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text, text + size, value);
    if (error != std::errc() || end != text + size || !std::isfinite(value))
        return std::nullopt;
    return DoubleWithAccuracy{value, static_cast<quint16>(decimals)};
}

std::optional<DoubleWithAccuracy> parseDoubleWithAccuracy(const QString& text)
{
    if (text.size() <= kMaxPlainDecimalLength) {
        char bytes[kMaxPlainDecimalLength];
        int size = 0;
        for (const QChar c : text) {
            if (c.unicode() >= 0x80)
                break;
            bytes[size++] = char(c.unicode());
        }
        if (size == text.size()) {
            if (const auto plain = parsePlainDecimal(bytes, size))
                return plain;
        }
    }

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
