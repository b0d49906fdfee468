#pragma once

namespace Common {

// A close request handed out by the main window; deleted through this base.
class IClose
{
public:
    virtual ~IClose() = default;
    // Makes the window inert while the close is pending.
    virtual void disable() = 0;
    // The close was called off: the window is the user's again.
    virtual void enable() = 0;
    // Closes the window again (re-enters its close event).
    virtual void close() = 0;
};

} // namespace Common
