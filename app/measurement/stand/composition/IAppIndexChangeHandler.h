#pragma once

namespace Ryn {

// The user picked another entry of a program box.
class IAppIndexChangeHandler
{
public:
    virtual ~IAppIndexChangeHandler() = default;
    virtual void appIndexChanged(int index) = 0;
};

} // namespace Ryn
