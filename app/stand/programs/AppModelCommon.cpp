/*
 * Keeps what the stand programs share and carries out their change of unit system.
 * convertUnitSystem gathers the derived model's fields through the virtual convertibleFields, adds
 * the reference position, converts them in place and then records the new system.
 */
#include "app/stand/programs/AppModelCommon.h"

namespace Ryn::Stand {

AppModelCommon::~AppModelCommon() = default;

ConvertibleFields AppModelCommon::convertibleFields()
{
    return {};
}

ConvertibleFields AppModelCommon::unitFields()
{
    ConvertibleFields fields = convertibleFields();
    // The list holds references into this model, so it must not outlive it.
    fields.push_back({m_referencePosition, Communication::Stand::Quantity::Length});
    return fields;
}

void AppModelCommon::convertUnitSystem(UnitSystem newSystem, const StandInfo& limits)
{
    // Without a change of system nothing is clamped either; values above the stand's limits stay
    // as they are.
    if (newSystem == m_unitSystem)
        return;
    convertFields(unitFields(), newSystem, limits);
    m_unitSystem = newSystem;
}

void AppModelCommon::setCommonParams(const AppCommonParams& params)
{
    m_id = params.id;
    m_unitSystem = params.unitSystem;
    m_referencePosition = params.referencePosition;
}

bool AppModelCommon::operator==(const AppModelCommon& other) const
{
    return m_id == other.m_id && m_referencePosition == other.m_referencePosition
        && m_unitSystem == other.m_unitSystem;
}

} // namespace Ryn::Stand
