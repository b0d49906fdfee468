/*
 * Serves SD-card requests by handing each one to the gauge controller, and repeats the
 * controller's signals as its own. The bool a request returns is the controller's; names, file
 * data and progress follow as signals. No state is kept here, so isConnected() and
 * calledOffFileComing() ask the controller anew each time.
 */
#include "app/communication/gaugeview/FgControllerSdInterface.h"

#include "app/communication/controllers/HLForcemeterController.h"

namespace Ryn::Fg {

FgControllerSdInterface::FgControllerSdInterface(HLForcemeterController& controller,
                                                 QObject* parent)
    : AbstractSdInterface(parent), m_controller(controller)
{
    connect(&controller, &HLForcemeterController::sdFileNameEntry, this,
            &AbstractSdInterface::sdFileNameEntry);
    connect(&controller, &HLForcemeterController::sdFileNameReadFinish, this,
            &AbstractSdInterface::sdFileNameReadFinish);
    connect(&controller, &HLForcemeterController::sdFileData, this,
            &AbstractSdInterface::sdFileData);
    connect(&controller, &HLForcemeterController::sdFileProgress, this,
            &AbstractSdInterface::sdFileProgress);
    // The forwarded signal carries no state itself: listeners have to ask isConnected() and
    // calledOffFileComing() again.
    connect(&controller, &HLForcemeterController::stateText, this,
            &AbstractSdInterface::gaugeStateChanged);
}

bool FgControllerSdInterface::isConnected() const
{
    // Any state but None counts as connected, whatever the gauge is doing.
    return m_controller.state() != HLForcemeterController::None;
}

bool FgControllerSdInterface::calledOffFileComing() const
{
    return m_controller.sdFileCalledOff();
}

bool FgControllerSdInterface::readFileList()
{
    return m_controller.requestSdFileList();
}

bool FgControllerSdInterface::readFile(const QByteArray& name)
{
    return m_controller.requestSdFile(name);
}

bool FgControllerSdInterface::cancelReadFile()
{
    return m_controller.cancelSdFile();
}

} // namespace Ryn::Fg

#include "moc_FgControllerSdInterface.cpp"
