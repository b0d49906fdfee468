/*
 * Decides whether a lost stand link deserves the stronger warning. Signals from the stand
 * controller record the crosshead's state when the link operation ends and clear it on a new
 * connection; warningFor() then reads and consumes that record. An empty string means there is
 * nothing special to warn of.
 */
#include "app/shell/context/StandLossWarning.h"

#include "app/communication/controllers/HLStandController.h"
#include "app/search/SearchDeviceType.h"
#include "common/communication/records/DeviceConnectionInfo.h"

#include <utility>

namespace Ryn {

using Stand::HLStandController;

StandLossWarning::StandLossWarning(HLStandController& stand, QObject* parent)
    : QObject(parent), m_stand(stand)
{
    connect(&stand, &HLStandController::operationEnded, this,
            [this](HLStandController::Operation op) {
                if (op == HLStandController::Operation::Link)
                    m_mayMoveAtLoss = crossheadMayMove(m_stand);
            });
    connect(&stand, &HLStandController::connected, this, [this] {
        // Leftovers of an earlier link must not colour the next loss.
        m_mayMoveAtLoss = false;
        m_letGoByUser = false;
    });
}

QString StandLossWarning::warningFor(const Common::Communication::DeviceConnectionInfo& info)
{
    // Another device's notice leaves both flags untouched for the stand's own.
    if (Communication::fromSearchDeviceTypeId(info.deviceTypeId) != Communication::SearchStand)
        return QString();
    // Reading clears the flag, so one letting go silences one notice only.
    if (std::exchange(m_letGoByUser, false)) {
        m_mayMoveAtLoss = false;
        return QString();
    }
    // The notice may come before the controller has heard of the loss.
    const bool mayMove = std::exchange(m_mayMoveAtLoss, false)
                         || (m_stand.state() != HLStandController::None && crossheadMayMove(m_stand));
    if (!mayMove)
        return QString();
    return tr("Connection to the stand lost: its crosshead may still be moving, and the program "
              "can no longer stop it.\nDisconnected from:");
}

bool StandLossWarning::crossheadMayMove(const HLStandController& stand)
{
    if (stand.mayBeMoving() || stand.state() == HLStandController::ForceStopping)
        return true;
    // Outside profile mode the checks above have settled it; within it the run state decides, so
    // Running gives true and a state not listed gives false.
    if (stand.state() != HLStandController::ProfileMode)
        return false;
    switch (stand.runState()) {
    case HLStandController::Starting:
    case HLStandController::Running:
    case HLStandController::Stopping:
    case HLStandController::Resetting:
        return true;
    default:
        return false;
    }
}

} // namespace Ryn

#include "moc_StandLossWarning.cpp"
