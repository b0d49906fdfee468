#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Common::Communication {

// A number read from text together with how many decimals it was written with.
struct DoubleWithAccuracy
{
    double value = 0.0;
    quint16 decimals = 0;  // digits after the decimal point
};

// Reads text with QString::toDouble ("." as decimal point, exponent allowed).
// Empty when the text is no finite number ("nan" and "inf" are refused);
// otherwise decimals is the count of decimal digits directly after the first
// "." (0 without one).
std::optional<DoubleWithAccuracy> parseDoubleWithAccuracy(const QString& text);

// The short path of the above for bytes: only plain "[-]digits[.digits]" of
// at most kMaxPlainDecimalLength characters is read (to the same value and
// decimals); empty for any other text, which the caller then reads with
// parseDoubleWithAccuracy.
constexpr int kMaxPlainDecimalLength = 40;
std::optional<DoubleWithAccuracy> parsePlainDecimal(const char* text, int size);

} // namespace Common::Communication
