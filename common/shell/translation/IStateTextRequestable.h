#pragma once

namespace Common {

// A controller that can emit its current state text again.
class IStateTextRequestable
{
public:
    virtual ~IStateTextRequestable() = default;
    virtual void requestStateText() = 0;
};

} // namespace Common
