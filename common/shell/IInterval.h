/*
 * Lets code read and change an interval without knowing its storage.
 */
#pragma once

namespace Common {

class IInterval
{
public:
    virtual ~IInterval() = default;
    virtual int interval() const = 0;
    virtual void setInterval(int interval) = 0;
};

} // namespace Common
