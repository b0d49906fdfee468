#pragma once

#include "app/communication/controllers/HLStandController.h"

#include <QByteArray>
#include <QString>

namespace TestSupport {

// A user's request to the stand controller by a short name ("home", "stop"
// for the force stop, "start" for a Step run, "leave" for the manual page
// left, "interval20", "pos150" for a target at 300 mm/min); returns the first
// line it puts on the wire.
inline QByteArray actOnStand(Ryn::Stand::HLStandController& controller, const QString& action)
{
    if (action == "leave") {
        controller.stopManual();
        return "StopSending()";
    }
    if (action == "home") {
        controller.findHomePosition();
        return "FindHomePos()";
    }
    if (action == "stop") {
        controller.forceStop();
        return "Stop()";
    }
    if (action == "start") {
        controller.start(App::Step, 1, 100);
        return "GetForce()";
    }
    if (action.startsWith("interval")) {
        const int ms = action.mid(8).toInt();
        controller.setSendingInterval(quint32(ms), false);
        return "SetSendingConfig(fptm," + QByteArray::number(ms) + ")";
    }
    const int target = action.mid(3).toInt();
    controller.setPositionAndSpeed(target, 300);
    return "SetPosition(" + QByteArray::number(target) + ",300)";
}

} // namespace TestSupport
