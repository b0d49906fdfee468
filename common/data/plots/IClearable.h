/*
 * Lets a holder empty something without knowing its concrete type.
 */
#pragma once

namespace Common {

class IClearable
{
public:
    virtual ~IClearable() = default;
    virtual void clear() = 0;
};

} // namespace Common
