#include "app/communication/stand/StandResultLineParser.h"

#include <QStringList>

namespace Ryn::Communication {

namespace {

using Common::Communication::DoubleWithAccuracy;
using Common::Communication::parseDoubleWithAccuracy;

bool containsAny(const QString& field, const QLatin1String& a, const QLatin1String& b)
{
    return field.contains(a, Qt::CaseInsensitive) || field.contains(b, Qt::CaseInsensitive);
}

void removeUnits(QString& field, std::initializer_list<QLatin1String> units)
{
    for (const QLatin1String& unit : units)
        field.remove(unit, Qt::CaseInsensitive);
    field.remove(QLatin1Char(' '));
}

bool readNumber(const QString& field, DoubleWithAccuracy* out)
{
    const auto number = parseDoubleWithAccuracy(field);
    if (!number)
        return false;
    *out = *number;
    return true;
}

} // namespace

bool StandResultLineParser(const QString& line, Stand::StandResult* out, UnitSystem* us)
{
    QStringList fields = line.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (fields.size() != 4)
        return false;
    QString& force = fields[0];
    QString& position = fields[1];
    QString& distance = fields[2];
    QString& time = fields[3];

    const QLatin1String n("N"), lbf("lbf"), mm("mm"), in("in"), ms("ms");
    const bool forceInvalid = force.contains(QLatin1Char('?'));
    if (!forceInvalid && !containsAny(force, n, lbf))
        return false;
    if (!containsAny(position, mm, in) || !containsAny(distance, mm, in)
        || !time.contains(ms, Qt::CaseInsensitive))
        return false;
    const UnitSystem unitSystem =
        position.contains(mm, Qt::CaseInsensitive) ? UnitSystem::Metric : UnitSystem::Imperial;

    removeUnits(force, {n, lbf});
    removeUnits(position, {mm, in});
    removeUnits(distance, {mm, in});
    removeUnits(time, {ms});

    if (forceInvalid) {
        out->force.reset();
    } else {
        DoubleWithAccuracy value;
        if (!readNumber(force, &value))
            return false;
        out->force = value;
    }
    if (!readNumber(position, &out->position) || !readNumber(distance, &out->distance))
        return false;
    bool ok = false;
    const int timeMs = time.toInt(&ok, 10);
    if (!ok)
        return false;
    out->timeMs = timeMs;
    if (us)
        *us = unitSystem;
    return true;
}

} // namespace Ryn::Communication
