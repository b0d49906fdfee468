/*
 * Translates stand parameters between enums and texts, and supplies the limits and factors for a
 * change of unit system. The parsers compare exactly, case included, and the unit system and
 * direction parsers answer Unknown for other text. Limit queries go through limitRow();
 * convertAndClampValues() joins it with conversionFactor() and rewrites the caller's values in
 * place. No value carries its source system, so callers must convert only when the system really
 * changes: a second call towards the same target scales again.
 */
#include "app/communication/codec/StandCodec.h"

#include "common/data/values/TimeText.h"

#include <QLocale>
#include <QMap>
#include <QTime>

#include <algorithm>
#include <limits>

namespace Ryn::Communication::Stand {

namespace {

// The factors form reciprocal pairs, so a value converted there and back returns to itself up to
// rounding, unless a limit cut it on the way. Change both of a pair together.
constexpr double kInchToMm = 25.4;
constexpr double kMmToInch = 0.03937007874015748;
constexpr double kLbfToN = 4.44822;
constexpr double kNToLbf = 0.2248090247334889;

struct Range {
    double min;
    double max;
};

struct LimitRow {
    Range metric;
    Range imperial;
};

const QString kImperialCode = QStringLiteral("I");
const QString kMetricCode = QStringLiteral("M");

// Each system has its own rounded limits instead of converted ones. 500 N is about 112.4 lbf but
// the imperial row ends at 112, so a full-scale force is cut to 112 lbf and comes back as about
// 498.2 N.
LimitRow limitRow(Quantity quantity, const StandInfo& info)
{
    switch (quantity) {
    case Quantity::Force:
        return {{0.0, 500.0}, {0.0, 112.0}};
    case Quantity::Percent:
        return {{0.0, 2.5}, {0.0, 2.5}};
    case Quantity::Speed:
        return {{10.0, 300.0}, {0.4, 11.8}};
    case Quantity::Time:
        return {{0.0, 300.0}, {0.0, 300.0}};
    case Quantity::Length:
        // The only row that depends on the stand: its travel, 300 mm or 11.8 in by default.
        return {{0.0, info.travelMm}, {0.0, info.travelIn}};
    default:
        // No row for such a quantity: leave its values unbounded above.
        const Range open{0.0, std::numeric_limits<double>::max()};
        return {open, open};
    }
}

// Assumes that the value is in the system opposite to the target.
double conversionFactor(Quantity quantity, UnitSystem target)
{
    switch (quantity) {
    case Quantity::Force:
        return target == UnitSystem::Imperial ? kNToLbf : kLbfToN;
    case Quantity::Speed:
    case Quantity::Length:
        return target == UnitSystem::Metric ? kInchToMm : kMmToInch;
    // Percent, time and values without a quantity read the same in both systems.
    default:
        return 1.0;
    }
}

QString pickUnit(UnitSystem unitSystem, const char* imperial, const char* metric)
{
    // An unknown system gets no unit text here, whereas unitText() falls back to the imperial one.
    if (unitSystem == UnitSystem::Unknown)
        return QString();
    return QString::fromLatin1(unitSystem == UnitSystem::Imperial ? imperial : metric);
}

} // namespace

void registerCodecMetaTypes()
{
    qRegisterMetaType<UnitSystem>("UnitSystem");
    // Qt finds the argument types of queued string-based connections by the name written in the
    // signature, so both spellings need their own registration.
    qRegisterMetaType<Ryn::StandInfo>("Ryn::StandInfo");
    qRegisterMetaType<Ryn::StandInfo>("StandInfo");
}

QString unitSystemCode(UnitSystem unitSystem)
{
    switch (unitSystem) {
    case UnitSystem::Imperial:
        return kImperialCode;
    case UnitSystem::Metric:
        return kMetricCode;
    default:
        return QStringLiteral("Unknown");
    }
}

UnitSystem parseUnitSystemCode(const QString& text)
{
    if (text == kMetricCode)
        return UnitSystem::Metric;
    if (text == kImperialCode)
        return UnitSystem::Imperial;
    return UnitSystem::Unknown;
}

QString yesNoCode(bool value)
{
    return value ? QStringLiteral("Y") : QStringLiteral("N");
}

// False is returned for "N" and for unreadable text alike; only ok tells them apart. It may be
// null when the caller doesn't care.
bool parseYesNoCode(const QString& text, bool* ok)
{
    const bool yes = text == QLatin1String("Y");
    if (ok)
        *ok = yes || text == QLatin1String("N");
    return yes;
}

// The flag both wins over first: UpLeft gives "UL" with both, otherwise "U" with first and "L"
// without.
QString directionCode(Direction direction, bool both, bool first)
{
    switch (direction) {
    case Direction::UpLeft:
        return both ? QStringLiteral("UL") : first ? QStringLiteral("U") : QStringLiteral("L");
    case Direction::DownRight:
        return both ? QStringLiteral("DR") : first ? QStringLiteral("D") : QStringLiteral("R");
    default:
        return QString();
    }
}

// The one-letter and two-letter codes fold into the same direction, so which axis the text named
// is lost.
Direction parseDirectionCode(const QString& text)
{
    static const QMap<QString, Direction> table{
        {QStringLiteral("U"), Direction::UpLeft},     {QStringLiteral("L"), Direction::UpLeft},
        {QStringLiteral("UL"), Direction::UpLeft},    {QStringLiteral("D"), Direction::DownRight},
        {QStringLiteral("R"), Direction::DownRight},  {QStringLiteral("DR"), Direction::DownRight},
    };
    return table.value(text, Direction::Unknown);
}

QString lengthUnitText(UnitSystem unitSystem)
{
    return pickUnit(unitSystem, "in", "mm");
}

QString forceUnitText(UnitSystem unitSystem)
{
    return pickUnit(unitSystem, "lbf", "N");
}

QString speedUnitText(UnitSystem unitSystem)
{
    return pickUnit(unitSystem, "in/min", "mm/min");
}

// Works for length, force and speed texts. "%" and "s" belong to both systems, so they give
// Unknown.
UnitSystem unitSystemFromUnitText(const QString& text)
{
    static const QMap<QString, UnitSystem> table{
        {QStringLiteral("mm/min"), UnitSystem::Metric},   {QStringLiteral("N"), UnitSystem::Metric},
        {QStringLiteral("mm"), UnitSystem::Metric},       {QStringLiteral("in/min"), UnitSystem::Imperial},
        {QStringLiteral("lbf"), UnitSystem::Imperial},    {QStringLiteral("in"), UnitSystem::Imperial},
    };
    return table.value(text, UnitSystem::Unknown);
}

QStringList unitTextPair(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Force:
        return {QStringLiteral("lbf"), QStringLiteral("N")};
    case Quantity::Percent:
        return {QStringLiteral("%"), QStringLiteral("%")};
    case Quantity::Speed:
        return {QStringLiteral("in/min"), QStringLiteral("mm/min")};
    case Quantity::Time:
        return {QStringLiteral("s"), QStringLiteral("s")};
    case Quantity::Length:
        return {QStringLiteral("in"), QStringLiteral("mm")};
    default:
        return {QString(), QString()};
    }
}

QString unitText(Quantity quantity, UnitSystem unitSystem)
{
    // The index relies on the imperial, metric order of unitTextPair().
    return unitTextPair(quantity).at(unitSystem == UnitSystem::Metric ? 1 : 0);
}

// Format 'g' drops trailing zeros and turns to exponent form from a million up: 12.50 reads 12.5.
QString valueWithUnit(double value, const QString& unit, const QLocale& locale)
{
    return locale.toString(value, 'g', 6) + QLatin1Char(' ') + unit;
}

QString formatMilliseconds(int ms, const QString& format)
{
    // A run clock counts whole minutes past an hour instead of starting again at 00.
    if (format == QLatin1String("mm:ss:zzz"))
        return Common::runClockText(ms, QLatin1Char(':'));
    if (format == QLatin1String("mm:ss.zzz"))
        return Common::runClockText(ms, QLatin1Char('.'));
    // QTime wraps at 24 hours, so 86400000 ms shows as midnight again.
    return QTime(0, 0).addMSecs(ms).toString(format);
}

double limitValue(Quantity quantity, UnitSystem unitSystem, bool isMax, const StandInfo& info)
{
    const LimitRow row = limitRow(quantity, info);
    // Any system other than metric reads the imperial range.
    const Range& range = unitSystem == UnitSystem::Metric ? row.metric : row.imperial;
    return isMax ? range.max : range.min;
}

double maxLimit(Quantity quantity, UnitSystem unitSystem, const StandInfo& info)
{
    return limitValue(quantity, unitSystem, true, info);
}

double minLimit(Quantity quantity, UnitSystem unitSystem, const StandInfo& info)
{
    return limitValue(quantity, unitSystem, false, info);
}

void convertAndClampValues(const ValueQuantityList& values, UnitSystem target,
                           const StandInfo& info)
{
    // The list is const but the doubles behind its pointers are overwritten, so every pointer must
    // be valid. Towards imperial, 300 mm/min becomes 11.811 and is cut to 11.8 in/min, while 10
    // mm/min becomes 0.394 and stays, although the minimum is 0.4.
    for (const ValueQuantity& entry : values) {
        const Quantity quantity = entry.second;
        const double converted = *entry.first * conversionFactor(quantity, target);
        // Only the upper bound applies: a converted speed may end below the stand's minimum.
        *entry.first = converted < 0.0 ? 0.0 : std::min(converted, maxLimit(quantity, target, info));
    }
}

// Unlike convertAndClampValues() this applies no limits: negative lengths keep their sign and long
// ones may exceed the travel.
void convertLengths(const QVector<double*>& values, UnitSystem target)
{
    const double factor = target == UnitSystem::Metric ? kInchToMm : kMmToInch;
    for (double* value : values)
        *value *= factor;
}

} // namespace Ryn::Communication::Stand
