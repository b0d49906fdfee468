#pragma once

#include "app/communication/controllers/CrossheadMotion.h"

#include <QtGlobal>

namespace Ryn::Stand {

// What the stand's program runs, stops and resets need of the controller
// they belong to: its state, the crosshead's motion, the manual mode a force
// stop returns to, and a profile read back once a stop has ended.
class IStandRunOwner
{
public:
    // The owner's states these read and set (the controller's own values).
    enum State : quint32 {
        None = 0,
        Ready = 1,
        ProfileMode = 5,
        ManualMode = 6,
        ForceStopping = 7,
        UploadingFirmware = 8,
    };
    // The run state the run's phase shows (the controller's RunState).
    enum RunState : quint32 { Idle = 0, Starting, Running, Stopping, Paused, Resetting };
    // How a reset ended (the controller's Outcome values).
    enum Outcome : quint32 { Confirmed = 0, Refused, Unanswered, Dropped };
    // The error codes their failures carry (the controller's own values).
    enum ErrorCode : qint32 { ResetError = 13, StopError = 14, ForceStopError = 15 };

    virtual quint32 standState() const = 0;
    // Sets the state and shows it.
    virtual void setStandState(quint32 state) = 0;
    // Shows the state anew: the run state in it has changed.
    virtual void showState() = 0;
    virtual bool mayBeMoving() const = 0;
    virtual void onMotion(CrossheadMotion::Event event) = 0;
    // A force stop asked from manual mode has ended: the mode and its
    // stream go on.
    virtual void resumeManualMode() = 0;
    // An upload a stop cut short left the stand's profile unknown.
    virtual bool readBackOwed() const = 0;
    // Reads it back from Ready; its ready() comes with the profile.
    virtual void readBack() = 0;

protected:
    ~IStandRunOwner() = default;
};

} // namespace Ryn::Stand
