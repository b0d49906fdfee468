#pragma once

#include "app/communication/codec/Quantity.h"
#include "app/communication/codec/StandInfo.h"
#include "app/communication/codec/UnitSystem.h"

#include <vector>

namespace Ryn::Stand {

// One unit-dependent field of a model or step and the quantity that decides
// its conversion factor and upper bound.
struct ConvertibleField {
    double& field;
    Communication::Stand::Quantity quantity;
};

using ConvertibleFields = std::vector<ConvertibleField>;

// Converts and clamps every field towards `target` (see convertAndClampValues).
void convertFields(const ConvertibleFields& fields, UnitSystem target, const StandInfo& limits);
// Limits every field, given in `system`, to its quantity's maximum there.
void clampFields(const ConvertibleFields& fields, UnitSystem system, const StandInfo& limits);

} // namespace Ryn::Stand
