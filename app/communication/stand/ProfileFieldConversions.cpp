/*
 * Turns the raw fields of a profile into text and then into checked numbers. The list converters
 * work all or nothing: the first bad entry clears *ok and yields an empty list, so an index into
 * the result is valid only after *ok has been checked. parseStepHeader() depends on this when it
 * picks single values out of the lists.
 */
#include "app/communication/stand/ProfileFieldConversions.h"

#include "app/communication/codec/StandCodec.h"
#include "app/communication/stand/LineText.h"

#include <cmath>

namespace Ryn::Communication::Stand {

namespace {

constexpr int kStepHeaderFields = 7;

} // namespace

QStringList fieldTexts(const QList<QByteArray>& fields)
{
    QStringList texts;
    texts.reserve(fields.size());
    for (const QByteArray& field : fields)
        texts.append(utf8Text(field));
    return texts;
}

QList<double> toDoubleList(const QStringList& texts, bool* ok)
{
    QList<double> values;
    *ok = true;
    for (const QString& text : texts) {
        bool converted = false;
        const double value = text.toDouble(&converted);
        if (!converted || !std::isfinite(value)) {
            *ok = false;
            return {};
        }
        values.append(value);
    }
    return values;
}

QList<int> toIntList(const QStringList& texts, bool* ok)
{
    QList<int> values;
    *ok = true;
    for (const QString& text : texts) {
        bool converted = false;
        // With base 10 fixed, "010" reads as 10, while "0x10" and "5.0" fail.
        const int value = text.toInt(&converted, 10);
        if (!converted) {
            *ok = false;
            return {};
        }
        values.append(value);
    }
    return values;
}

QList<quint32> toUnsignedList(const QStringList& texts, bool* ok)
{
    // Going through int caps the values at 2147483647: 3000000000 already fails here, and the loop
    // then runs over an empty list with *ok still false.
    const QList<int> values = toIntList(texts, ok);
    QList<quint32> unsignedValues;
    for (int value : values) {
        // A negative count would wrap to a huge one.
        if (value < 0) {
            *ok = false;
            return {};
        }
        unsignedValues.append(quint32(value));
    }
    return unsignedValues;
}

Ryn::Stand::StepAppParams parseStepHeader(const QStringList& fields, bool* ok)
{
    Ryn::Stand::StepAppParams params;
    *ok = false;
    if (fields.size() != kStepHeaderFields)
        return params;
    params.unitSystem = parseUnitSystemCode(fields.at(1));
    bool numbersOk = false, countsOk = false, autoReturnOk = false, breakStopOk = false;
    const QList<double> reference = toDoubleList({fields.at(2)}, &numbersOk);
    const QList<quint32> counts = toUnsignedList({fields.at(3), fields.at(4)}, &countsOk);
    params.autoReturn = parseYesNoCode(fields.at(5), &autoReturnOk);
    params.breakStop = parseYesNoCode(fields.at(6), &breakStopOk);
    // Must come before the at() calls below, since a failed list is empty. On this return params
    // may already hold the units and the yes/no values, so callers have to go by *ok.
    if (params.unitSystem == UnitSystem::Unknown || !numbersOk || !countsOk || !autoReturnOk
        || !breakStopOk)
        return params;
    params.referencePosition = reference.at(0);
    params.cycleCount = counts.at(0);
    params.stepCount = counts.at(1);
    params.id = fields.at(0);
    *ok = true;
    return params;
}

} // namespace Ryn::Communication::Stand
