#pragma once

namespace Common::Communication {

class AbstractTarget;

// Connection targets by device type (0 stand, 1 force gauge).
class ITargetManager
{
public:
    virtual ~ITargetManager() = default;

    // Null when none is registered.
    virtual AbstractTarget* target(int key) const = 0;
    virtual void setTarget(int key, AbstractTarget* target) = 0;
};

} // namespace Common::Communication
