/*
 * Turns the lines of a gauge file into timed samples with one index that runs through the file
 * once. Header lines go through a table of key handlers into a ParsingInfo until a line begins
 * with "SMP."; each line after that becomes one sample. Times are counted up from the header's
 * interval, not read from the sample lines. One unusable line fails the whole file, so a caller
 * never gets part of a run.
 */
#include "app/measurement/gauge/sd/SdFileParser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace Ryn::Fg::Sd {

namespace {

constexpr qint64 kMaxMs = std::numeric_limits<int>::max();
// Beyond this a decimal exponent can only give zero or an overflow.
constexpr int kExponentLimit = 100000;

using HeaderHandler = bool (*)(const QByteArray& value, ParsingInfo& info);

bool handleTime(const QByteArray& value, ParsingInfo& info)
{
    // Only the text before the first blank counts: "0.1 s" is read as "0.1" and gives 100 ms.
    const std::optional<int> ms = secondsTextToMs(value.split(' ').first());
    if (!ms)
        return false;
    info.interval = ms;
    return true;
}

bool handleMode(const QByteArray& value, ParsingInfo& info)
{
    info.mode = value == "MANUAL" ? 0 : 1;
    return true;
}

bool handleUnit(const QByteArray& value, ParsingInfo& info)
{
    info.unit = value;
    return true;
}

struct HeaderKey
{
    const char* key;
    HeaderHandler handler;
};

// The first key a line begins with decides; the order matters.
constexpr HeaderKey kHeaderKeys[] = {
    {"TIME", handleTime},
    {"MODE", handleMode},
    {"UNIT", handleUnit},
};

// A decimal number as its digits and a power of ten: value = digits * 10^exponent.
struct Decimal
{
    bool negative = false;
    QByteArray digits;
    int exponent = 0;
};

// "1.005" becomes digits "1005" with exponent -3, and "2.5e1" digits "25" with exponent 0. The
// whole text must be used up; a leftover character gives no value.
std::optional<Decimal> readDecimal(const QByteArray& text)
{
    Decimal d;
    int i = 0;
    const int n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        d.negative = text[i++] == '-';
    bool anyDigit = false;
    for (; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i, anyDigit = true)
        d.digits.append(text[i]);
    if (i < n && text[i] == '.') {
        for (++i; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i, anyDigit = true) {
            d.digits.append(text[i]);
            --d.exponent;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        if (i >= n)
            return std::nullopt;
        int exponent = 0;
        // Clamping after each digit keeps the next product near a million, so an exponent of any
        // length cannot overflow the int.
        for (; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentLimit);
        d.exponent += negativeExponent ? -exponent : exponent;
    }
    if (i != n)
        return std::nullopt;
    return d;
}

std::optional<double> readNumber(const QByteArray& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The conversion also accepts "inf" and "nan", which must not pass as numbers.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> secondsTextToMs(const QByteArray& text)
{
    // What the conversion accepts decides what is a number; the digits
    // decide the milliseconds.
    if (!readNumber(text))
        return std::nullopt;
    const std::optional<Decimal> d = readDecimal(text.trimmed());
    if (!d)
        return std::nullopt;
    // A negative shift drops digits from the end, which truncates: "0.0255" has digits "00255" and
    // exponent -4, so shift is -1, four digits are kept and the result is 25. For "1e-9" kept is
    // negative, the loop does not run and the result is 0.
    const int shift = d->exponent + 3; // seconds to milliseconds
    const int kept = shift >= 0 ? d->digits.size() : d->digits.size() + shift;
    qint64 ms = 0;
    for (int i = 0; i < kept; ++i) {
        ms = ms * 10 + (d->digits[i] - '0');
        if (ms > kMaxMs)
            return std::nullopt;
    }
    // A nonzero value passes the limit within ten rounds; zero never would and would run through
    // the whole exponent.
    if (ms != 0) {
        for (int i = 0; i < shift; ++i) {
            ms *= 10;
            if (ms > kMaxMs)
                return std::nullopt;
        }
    }
    // "-0" is no negative time; "-0.0001" is, though it truncates to 0.
    const bool zero = d->digits.count('0') == d->digits.size();
    if (d->negative && !zero)
        return std::nullopt;
    return int(ms);
}

bool s_handleHeaderLine(const QByteArray& line, ParsingInfo& info)
{
    for (const HeaderKey& key : kHeaderKeys) {
        if (!line.startsWith(key.key))
            continue;
        // Exactly one colon is allowed: a second one, as in "UNIT:a:b", fails the file.
        const QByteArrayList parts = line.split(':');
        if (parts.size() != 2)
            return false;
        return key.handler(parts.at(1).trimmed(), info);
    }
    return true;
}

std::optional<SdFileData> parseSdFile(const QByteArrayList& lines)
{
    ParsingInfo info;
    int line = 0;
    for (; line < lines.size() && !lines.at(line).startsWith("SMP."); ++line) {
        if (!s_handleHeaderLine(lines.at(line), info))
            return std::nullopt;
    }

    SdFileData data;
    data.unit = info.unit.value_or(QByteArray());
    // Manual files, and files without a "MODE" line, keep every sample at time 0. Otherwise the
    // first sample lies one step in: an interval of 100 gives 100, 200, 300.
    const bool timed = info.mode.value_or(0) != 0;
    const qint64 step = timed ? info.interval.value_or(0) : 0;
    qint64 time = 0;
    // The run adds every value to its statistics: that sum stays finite.
    double sum = 0.0;
    // Steps over the "SMP." line itself; without such a line the loop does not run and the result
    // has no samples.
    for (++line; line < lines.size(); ++line) {
        const QByteArrayList fields = lines.at(line).split('\t');
        if (fields.size() != 2 && fields.size() != 3)
            return std::nullopt;
        const std::optional<double> value = readNumber(fields.at(1));
        if (!value || !std::isfinite(sum + *value))
            return std::nullopt;
        sum += *value;
        time += step;
        if (time > kMaxMs)
            return std::nullopt;
        data.samples.append(SdSample{int(time), *value});
    }
    return data;
}

} // namespace Ryn::Fg::Sd
