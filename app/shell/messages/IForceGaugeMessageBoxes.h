#pragma once

class QString;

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
    // A gauge found streaming sent `count` samples before it stopped; no run took them.
    virtual void showSamplesOutsideRun(int count) = 0;
    virtual void showNoGaugeConnected() = 0;
    // The gauge cannot take a start now, and why.
    virtual void showGaugeBusy(const QString& reason) = 0;
    // The gauge now sends forces in another unit than the run holds: true
    // when the user lets the run be cleared for one in the gauge's unit.
    virtual bool askNewRunInUnit(const QString& runUnit, const QString& gaugeUnit) = 0;
};

} // namespace Ryn::Fg
