/*
 * Splits a result line at its semicolons into four stack buffers, checks each for its unit, strips
 * units and blanks, and converts what is left to numbers. The unit checks have to come before the
 * stripping, which destroys what they look for. Fields are written to the result as they convert,
 * but the unit system only once the whole line is accepted. The text overload narrows its input to
 * bytes and uses the same path.
 */
#include "app/communication/stand/StandResultLineParser.h"

#include <QByteArray>
#include <QVarLengthArray>

#include <cstring>

namespace Ryn::Communication {

namespace {

using Common::Communication::DoubleWithAccuracy;
using Common::Communication::parseDoubleWithAccuracy;

// A field cut out of the line, cleaned in a buffer of its own.
using FieldBuffer = QVarLengthArray<char, 64>;

// Changes ASCII letters only, whatever the locale; other Latin-1 bytes pass unchanged.
char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// needle is lower case ASCII.
bool matchesAt(const char* text, int size, int at, const char* needle, int length)
{
    if (at + length > size)
        return false;
    for (int i = 0; i < length; ++i) {
        if (lower(text[at + i]) != needle[i])
            return false;
    }
    return true;
}

bool containsNoCase(const char* text, int size, const char* needle)
{
    const int length = int(std::strlen(needle));
    for (int at = 0; at + length <= size; ++at) {
        if (matchesAt(text, size, at, needle, length))
            return true;
    }
    return false;
}

bool containsNoCase(const FieldBuffer& field, const char* needle)
{
    return containsNoCase(field.constData(), field.size(), needle);
}

// Removes every occurrence, left to right and not overlapping, as found in
// the text before the removal.
void removeNoCase(FieldBuffer& field, const char* needle)
{
    // The needle must not be empty: it would match without advancing and the loop would never end.
    const int length = int(std::strlen(needle));
    char* text = field.data();
    const int size = field.size();
    int kept = 0;
    for (int at = 0; at < size;) {
        if (matchesAt(text, size, at, needle, length)) {
            at += length;
            continue;
        }
        // Compacts in place; kept never passes at, so no unread character is overwritten.
        text[kept++] = text[at++];
    }
    field.resize(kept);
}

void removeUnits(FieldBuffer& field, std::initializer_list<const char*> units)
{
    for (const char* unit : units)
        removeNoCase(field, unit);
    // Blanks go last and from anywhere in the field: "12.5 mm" becomes "12.5 " and then "12.5".
    removeNoCase(field, " ");
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool readNumber(const FieldBuffer& field, DoubleWithAccuracy* out)
{
    auto number = Common::Communication::parsePlainDecimal(field.constData(), field.size());
    // Exponents, signs, whitespace and the rest: the general conversion.
    if (!number)
        number = parseDoubleWithAccuracy(QString::fromLatin1(field.constData(), field.size()));
    if (!number)
        return false;
    *out = *number;
    return true;
}

bool readTime(const FieldBuffer& field, qint32* out)
{
    const char* text = field.constData();
    const int size = field.size();
    const int start = (size > 0 && text[0] == '-') ? 1 : 0;
    constexpr int kSafeDigits = 9;  // fits an int whatever the digits
    // With at most 9 digits the sum cannot overflow, as 999999999 is below 2147483647. "-250"
    // starts at 1, collects 250 and is negated. An empty field or a lone minus skips this branch
    // and fails in toInt.
    if (size > start && size - start <= kSafeDigits) {
        qint32 value = 0;
        int i = start;
        while (i < size && isDigit(text[i]))
            value = value * 10 + (text[i++] - '0');
        if (i == size) {
            *out = start ? -value : value;
            return true;
        }
    }
    bool ok = false;
    // Longer numbers and stray characters end up here; toInt reports overflow, so 3000000000 is
    // refused.
    const int value = QString::fromLatin1(text, size).toInt(&ok, 10);
    if (ok)
        *out = value;
    return ok;
}

} // namespace

bool StandResultLineParser(const char* line, int size, Stand::StandResult* out, UnitSystem* us)
{
    FieldBuffer fields[4];
    int count = 0;
    int from = 0;
    // Runs one step past the last character so that the end of the line closes the final field.
    for (int at = 0; at <= size; ++at) {
        if (at < size && line[at] != ';')
            continue;
        // Stops a fifth field before it is written beyond the array; a semicolon after the time is
        // enough to cause one.
        if (count == 4)
            return false;
        fields[count++].append(line + from, at - from);
        from = at + 1;
    }
    if (count != 4)
        return false;
    FieldBuffer& force = fields[0];
    FieldBuffer& position = fields[1];
    FieldBuffer& distance = fields[2];
    FieldBuffer& time = fields[3];

    // A question mark anywhere in the force field waives its unit and its number, but the other
    // three fields must still be valid.
    const bool forceInvalid = std::memchr(force.constData(), '?', size_t(force.size())) != nullptr;
    if (!forceInvalid && !containsNoCase(force, "n") && !containsNoCase(force, "lbf"))
        return false;
    const auto hasLength = [](const FieldBuffer& field) {
        return containsNoCase(field, "mm") || containsNoCase(field, "in");
    };
    if (!hasLength(position) || !hasLength(distance) || !containsNoCase(time, "ms"))
        return false;
    const UnitSystem unitSystem =
        containsNoCase(position, "mm") ? UnitSystem::Metric : UnitSystem::Imperial;

    removeUnits(force, {"n", "lbf"});
    removeUnits(position, {"mm", "in"});
    removeUnits(distance, {"mm", "in"});
    removeUnits(time, {"ms"});

    if (forceInvalid) {
        // Clears a force left over from an earlier line when the caller reuses the result.
        out->force.reset();
    } else {
        DoubleWithAccuracy value;
        if (!readNumber(force, &value))
            return false;
        out->force = value;
    }
    if (!readNumber(position, &out->position) || !readNumber(distance, &out->distance))
        return false;
    if (!readTime(time, &out->timeMs))
        return false;
    if (us)
        *us = unitSystem;
    return true;
}

bool StandResultLineParser(const QString& line, Stand::StandResult* out, UnitSystem* us)
{
    for (const QChar c : line) {
        // toLatin1 may turn such a character into '?', which in the force field would pass for a
        // missing force.
        if (c.unicode() > 0xff)
            return false;
    }
    const QByteArray bytes = line.toLatin1();
    return StandResultLineParser(bytes.constData(), bytes.size(), out, us);
}

} // namespace Ryn::Communication
