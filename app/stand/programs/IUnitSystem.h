#pragma once

namespace Ryn {

// The unit system a view shows its values in, as the number of `UnitSystem`.
class IUnitSystem
{
public:
    virtual ~IUnitSystem() = default;
    virtual unsigned unitSystem() const = 0;
    virtual void setUnitSystem(unsigned unitSystem) = 0;
};

} // namespace Ryn
