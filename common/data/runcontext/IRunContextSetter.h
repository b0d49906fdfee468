/*
 * Takes in a record without offering a way to read it.
 */
#pragma once

namespace Common {

template <typename Record>
class IRunContextSetter
{
public:
    virtual ~IRunContextSetter() = default;
    virtual void setContext(const Record& record) = 0;
};

} // namespace Common
