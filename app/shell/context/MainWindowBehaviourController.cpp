#include "app/shell/context/MainWindowBehaviourController.h"

#include "app/communication/controllers/HLStandController.h"
#include "app/search/SearchDeviceType.h"
#include "common/communication/firmware/dialog/IFirmwareSetup.h"
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/shell/notices/ConnectionState.h"

namespace Ryn {

MainWindowBehaviourController::MainWindowBehaviourController(Stand::HLStandController& stand,
                                                             Common::IFirmwareSetup& firmware,
                                                             QObject* parent)
    : AbstractMainWindowController(parent),
      m_stand(stand),
      m_firmware(firmware)
{
}

void MainWindowBehaviourController::onFirmware()
{
    m_firmware.runFirmwareUpdate();
}

void MainWindowBehaviourController::onForceStop()
{
    m_stand.forceStop();
}

bool MainWindowBehaviourController::onStopKey(bool autoRepeat)
{
    // Without a stand there is nothing to stop; while its firmware goes out
    // the link carries no commands.
    const auto state = m_stand.state();
    if (state == Stand::HLStandController::None
        || state == Stand::HLStandController::UploadingFirmware)
        return false;
    // One press is one stop: a held key would otherwise stop again at the
    // keyboard's repeat rate, and each refusal open one more box.
    if (!autoRepeat)
        onForceStop();
    return true;
}

void MainWindowBehaviourController::onGoHome()
{
    m_stand.findHomePosition();
}

void MainWindowBehaviourController::onHomePositionReset()
{
    onGoHome();
}

void MainWindowBehaviourController::onConnectionStateChange(
    int state, const Common::Communication::DeviceConnectionInfo& info)
{
    const bool gauge = state == Common::Connected
                       && info.deviceTypeId == Communication::SearchForceGauge;
    emit setStandButtonsEnabled(!gauge);
}

} // namespace Ryn

#include "moc_MainWindowBehaviourController.cpp"
