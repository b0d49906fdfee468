#pragma once

#include "app/communication/codec/StandInfo.h"
#include "app/communication/codec/UnitSystem.h"

#include <QString>

namespace Ryn::Stand {

// The kinds of number a program or a step holds. Each kind has one range per
// unit system: the editor's field is made with it and the program reader
// refuses a value outside it, so a file cannot bring what a user cannot type.
enum class FieldKind {
    Speed,
    Length,    // the stand's travel bounds it
    Force,
    Tolerance,
    Seconds,
    Cycles,
    Steps,
};

inline constexpr int kMaxSeconds = 360000;
inline constexpr int kMaxCycles = 60000;

struct FieldRange {
    double min = 0.0;
    double max = 0.0;

    // False for NaN as for any value outside.
    bool contains(double value) const { return value >= min && value <= max; }
};

FieldRange fieldRange(FieldKind kind, UnitSystem unitSystem, const StandInfo& limits);
// The unit the field shows beside its value; empty for counts.
QString fieldUnitText(FieldKind kind, UnitSystem unitSystem);

} // namespace Ryn::Stand
