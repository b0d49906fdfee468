// The stand parameter codec on the fields of a profile reply: unit system,
// yes/no and direction letters, unit texts, and each number converted and
// clamped to the stand's limits. Input: fields separated by ",", as the
// stand lists a profile's parameters.
#include "fuzz/FuzzSupport.h"

#include "app/communication/codec/StandCodec.h"

#include <QLocale>

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace Ryn::Communication::Stand;
using Ryn::Direction;
using Ryn::StandInfo;

namespace {

const UnitSystem kSystems[] = {UnitSystem::Imperial, UnitSystem::Metric};
const Quantity kQuantities[] = {Quantity::Force, Quantity::Percent, Quantity::Speed,
                                Quantity::Time, Quantity::Length, Quantity::None};

// A letter code that reads is one the codec writes.
void checkCodes(const QString& field)
{
    const UnitSystem us = parseUnitSystemCode(field);
    if (us != UnitSystem::Unknown)
        FUZZ_CHECK(unitSystemCode(us) == field);

    bool ok = false;
    const bool yes = parseYesNoCode(field, &ok);
    if (ok)
        FUZZ_CHECK(yesNoCode(yes) == field);

    const Direction direction = parseDirectionCode(field);
    if (direction != Direction::Unknown)
        FUZZ_CHECK(field == directionCode(direction, true, false)
                   || field == directionCode(direction, false, true)
                   || field == directionCode(direction, false, false));

    const UnitSystem unitSystem = unitSystemFromUnitText(field);
    if (unitSystem != UnitSystem::Unknown)
        FUZZ_CHECK(field == lengthUnitText(unitSystem) || field == forceUnitText(unitSystem)
                   || field == speedUnitText(unitSystem));
}

// Whatever the value, the converted one stays within 0 .. the target's maximum.
void checkLimits(double value, const StandInfo& info)
{
    for (const Quantity quantity : kQuantities) {
        for (const UnitSystem target : kSystems) {
            double converted = value;
            convertAndClampValues({{&converted, quantity}}, target, info);
            FUZZ_CHECK(converted >= 0.0 && converted <= maxLimit(quantity, target, info));
            valueWithUnit(converted, unitText(quantity, target), QLocale::c());
        }
    }
}

} // namespace

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply = QString::fromLatin1(reinterpret_cast<const char*>(data), int(size));
    StandInfo large;
    large.travelMm = 500.0;
    large.travelIn = 19.0;
    for (const QString& field : reply.split(QLatin1Char(','))) {
        checkCodes(field);
        bool ok = false;
        const double value = field.toDouble(&ok);
        // The reply reader refuses what is not a finite number before it gets here.
        if (!ok || !std::isfinite(value))
            continue;
        checkLimits(value, StandInfo());
        checkLimits(value, large);
        formatMilliseconds(int(std::fmod(value, 1e9)), QStringLiteral("hh:mm:ss.zzz"));
    }
    return 0;
}
