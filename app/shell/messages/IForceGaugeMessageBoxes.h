#pragma once

namespace Ryn::Fg {

// The force gauge's failure messages.
class IMessageBoxes
{
public:
    virtual ~IMessageBoxes() = default;
    virtual void showIntervalTooSmall(int interval, int baudRate) = 0;
    virtual void showStartSendingFailed() = 0;
    virtual void showQueryIntervalFailed() = 0;
    virtual void showStopSendingFailed() = 0;
};

} // namespace Ryn::Fg
