/*
 * Keeps the selected unit system as a plain number that the setter overwrites and the getter
 * returns.
 */
#include "app/stand/programs/UnitSystemWrapper.h"

namespace Ryn {

UnitSystemWrapper::UnitSystemWrapper(unsigned unitSystem)
    : m_unitSystem(unitSystem)
{
}

unsigned UnitSystemWrapper::unitSystem() const
{
    return m_unitSystem;
}

void UnitSystemWrapper::setUnitSystem(unsigned unitSystem)
{
    m_unitSystem = unitSystem;
}

} // namespace Ryn
