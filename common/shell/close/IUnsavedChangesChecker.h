#pragma once

namespace Common {

// Asked before the program closes.
class IUnsavedChangesChecker
{
public:
    virtual ~IUnsavedChangesChecker() = default;
    // True when closing must stop: the user keeps the unsaved data.
    virtual bool check() = 0;
};

} // namespace Common
