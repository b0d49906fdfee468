#pragma once

#include <QtPlugin>

namespace Common {

// A controller that can emit its current state text again.
class IStateTextRequestable
{
public:
    virtual ~IStateTextRequestable() = default;
    virtual void requestStateText() = 0;
};

} // namespace Common

Q_DECLARE_INTERFACE(Common::IStateTextRequestable, "Common.IStateTextRequestable")
