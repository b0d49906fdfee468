/*
 * Compares all fields exactly, the doubles without tolerance, so any rounding difference counts.
 */
#include "app/communication/codec/StandInfo.h"

namespace Ryn {

bool StandInfo::operator==(const StandInfo& other) const
{
    return modelWithoutH == other.modelWithoutH && travelMm == other.travelMm
        && travelIn == other.travelIn;
}

} // namespace Ryn
