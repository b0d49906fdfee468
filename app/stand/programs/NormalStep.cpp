/*
 * Builds, converts and compares a single move. Conversion passes the members that carry a unit,
 * each with its quantity, to convertFields, while the label in m_unitSystem changes with them.
 */
#include "app/stand/programs/NormalStep.h"

#include "app/stand/programs/ConvertibleField.h"

namespace Ryn::Stand {

using Communication::Stand::Quantity;

NormalStep::NormalStep(double speed, double distance, double loadStop, Direction direction,
                       double holdTime, UnitSystem unitSystem)
    : m_speed(speed)
    , m_distance(distance)
    , m_loadStop(loadStop)
    , m_direction(direction)
    , m_holdTime(holdTime)
    , m_unitSystem(unitSystem)
{
}

ConvertibleFields NormalStep::convertibleFields()
{
    // A new member with a unit must be listed here, or convertUnitSystem would relabel the step
    // and leave that value in the old unit.
    return {{m_speed, Quantity::Speed}, {m_distance, Quantity::Length}, {m_loadStop, Quantity::Force}};
}

void NormalStep::convertUnitSystem(UnitSystem newSystem, const StandInfo& limits)
{
    // Values already in the requested system must not be converted a second time.
    if (newSystem == m_unitSystem)
        return;
    m_unitSystem = newSystem;
    convertFields(convertibleFields(), newSystem, limits);
}

bool NormalStep::operator==(const NormalStep& other) const
{
    return m_speed == other.m_speed && m_distance == other.m_distance
        && m_loadStop == other.m_loadStop && m_direction == other.m_direction
        && m_holdTime == other.m_holdTime && m_unitSystem == other.m_unitSystem;
}

} // namespace Ryn::Stand
