/*
 * Gives each kind of program field the range it accepts and the unit text shown beside it.
 * Seconds, cycles and steps take their bounds from constants; the other kinds are first mapped to
 * a codec quantity, and the codec then supplies limits and unit for the given unit system.
 */
#include "app/stand/programs/FieldRanges.h"

#include "app/communication/codec/StandCodec.h"
#include "app/stand/programs/StepAppCommon.h"

namespace Ryn::Stand {

namespace {

using Communication::Stand::Quantity;

// The stand's own quantities take their limits from the stand codec.
Quantity quantityOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Speed:
        return Quantity::Speed;
    case FieldKind::Length:
        return Quantity::Length;
    case FieldKind::Force:
        return Quantity::Force;
    case FieldKind::Tolerance:
        return Quantity::Percent;
    // Seconds, cycles and steps are handled by the callers before they get here. A new kind
    // without a case falls through to Quantity::None in silence.
    default:
        return Quantity::None;
    }
}

} // namespace

FieldRange fieldRange(FieldKind kind, UnitSystem unitSystem, const StandInfo& limits)
{
    switch (kind) {
    case FieldKind::Seconds:
        return {0.0, double(kMaxSeconds)};
    case FieldKind::Cycles:
        return {1.0, double(kMaxCycles)};
    // Gives 1.0 to 12.0, with both ends accepted by FieldRange::contains.
    case FieldKind::Steps:
        return {double(StepAppCommon::kMinStepCount), double(StepAppCommon::kMaxStepCount)};
    default: {
        const Quantity quantity = quantityOf(kind);
        return {Communication::Stand::minLimit(quantity, unitSystem, limits),
                Communication::Stand::maxLimit(quantity, unitSystem, limits)};
    }
    }
}

QString fieldUnitText(FieldKind kind, UnitSystem unitSystem)
{
    switch (kind) {
    case FieldKind::Seconds:
        return Communication::Stand::unitText(Quantity::Time, unitSystem);
    case FieldKind::Cycles:
    case FieldKind::Steps:
        return QString();
    default:
        return Communication::Stand::unitText(quantityOf(kind), unitSystem);
    }
}

} // namespace Ryn::Stand
