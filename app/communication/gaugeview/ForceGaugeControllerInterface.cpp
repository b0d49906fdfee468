/*
 * Lets the gauge tab start and stop runs through the gauge controller and passes the controller's
 * interval, sample and run signals on unchanged. start() and stop() return nothing, so a caller
 * learns the outcome from runStarted and runStopped, while busyReason() tells why a start would
 * not be taken.
 */
#include "app/communication/gaugeview/ForceGaugeControllerInterface.h"

#include "app/communication/controllers/HLForcemeterController.h"

namespace Ryn {

ForceGaugeControllerInterface::ForceGaugeControllerInterface(HLForcemeterController& controller,
                                                             QObject* parent)
    : IOForceGaugeControllerInterface(parent), m_controller(controller)
{
    connect(&controller, &HLForcemeterController::intervalRead, this,
            &IOForceGaugeControllerInterface::intervalRead);
    connect(&controller, &HLForcemeterController::measurement, this,
            &IOForceGaugeControllerInterface::measurement);
    connect(&controller, &HLForcemeterController::started, this,
            &IOForceGaugeControllerInterface::runStarted);
    connect(&controller, &HLForcemeterController::stopped, this,
            &IOForceGaugeControllerInterface::runStopped);
}

void ForceGaugeControllerInterface::start()
{
    m_controller.start();
}

void ForceGaugeControllerInterface::stop()
{
    m_controller.stop();
}

bool ForceGaugeControllerInterface::isConnected() const
{
    // Any state but None counts, so a connected gauge that is busy still reads as connected;
    // busyReason() makes that distinction.
    return m_controller.state() != HLForcemeterController::None;
}

QString ForceGaugeControllerInterface::busyReason() const
{
    return m_controller.busyText();
}

} // namespace Ryn

#include "moc_ForceGaugeControllerInterface.cpp"
