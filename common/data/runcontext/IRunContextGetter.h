/*
 * Gives out a record without offering a way to change it.
 */
#pragma once

namespace Common {

template <typename Record>
class IRunContextGetter
{
public:
    virtual ~IRunContextGetter() = default;
    virtual Record context() const = 0;
};

} // namespace Common
