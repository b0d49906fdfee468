/*
 * Turns one update request into at most one run of the firmware dialog. The connection type and
 * the two availabilities select the device and whether the upload is live or offline. runStand and
 * runGauge then pair a new back-end for that device with its name and settings key, and runDialog
 * shows the dialog until it is closed. The uploaders, message boxes and other collaborators are
 * held as plain pointers and not deleted here, so they have to outlive the handler.
 */
#include "app/communication/firmwareui/FirmwareUploadHandler.h"

#include "app/communication/firmwareui/OfflineFirmwareDeviceDialog.h"
#include "app/communication/firmwareui/StandFirmwareImpl.h"
#include "app/shell/ConnectedDeviceType.h"
#include "common/communication/firmware/IFirmwareUploadAvailability.h"
#include "common/communication/firmware/StandardFirmwareImplementation.h"
#include "common/communication/firmware/dialog/FirmwareDialog.h"

namespace Ryn {

using Common::Communication::IFirmwareUploadAvailability;

FirmwareUploadHandler::FirmwareUploadHandler(
    Common::IMessageBoxFirmware* boxes, Common::Communication::IFirmwareUploader* standUploader,
    Common::Communication::IFirmwareUploader* gaugeUploader,
    IFirmwareUploadAvailability* standAvailability, IFirmwareUploadAvailability* gaugeAvailability,
    ConnectedDeviceType* connectedDevice, const Common::Communication::ISerialPortLister* ports)
    : m_boxes(boxes)
    , m_standUploader(standUploader)
    , m_gaugeUploader(gaugeUploader)
    , m_standAvailability(standAvailability)
    , m_gaugeAvailability(gaugeAvailability)
    , m_connectedDevice(connectedDevice)
    , m_ports(ports)
{
}

void FirmwareUploadHandler::runFirmwareUpdate()
{
    const int type = m_connectedDevice->type();
    const int gauge = m_gaugeAvailability->availability();
    const int stand = m_standAvailability->availability();

    switch (type) {
    case ConnectedDeviceType::Stand:
        // A connected device is updated only when its own availability is Ready; the other
        // device's does not matter.
        if (stand == IFirmwareUploadAvailability::Ready)
            runStand(false);
        return;
    case ConnectedDeviceType::ForceGauge:
        if (gauge == IFirmwareUploadAvailability::Ready)
            runGauge(false);
        return;
    case ConnectedDeviceType::None:
        break;
    default:
        return;
    }
    // Offline needs both devices to be OfflineOnly, as the user may pick either one: with the
    // gauge OfflineOnly but the stand Ready, no dialog opens.
    if (gauge != IFirmwareUploadAvailability::OfflineOnly
        || stand != IFirmwareUploadAvailability::OfflineOnly)
        return;
    OfflineFirmwareDeviceDialog choice;
    choice.exec();
    if (choice.chosenDevice() == ConnectedDeviceType::ForceGauge)
        runGauge(true);
    else if (choice.chosenDevice() == ConnectedDeviceType::Stand)
        runStand(true);
}

void FirmwareUploadHandler::runStand(bool offline)
{
    runDialog(std::make_unique<StandFirmwareImpl>(m_standUploader), offline,
              m_trProvider.translate(FirmwareUpdateTrProvider::Stand),
              QString::fromLatin1(kStandSettingsKey));
}

void FirmwareUploadHandler::runGauge(bool offline)
{
    runDialog(std::make_unique<Common::StandardFirmwareImplementation>(m_gaugeUploader), offline,
              m_trProvider.translate(FirmwareUpdateTrProvider::ForceGauge),
              QString::fromLatin1(kForceGaugeSettingsKey));
}

void FirmwareUploadHandler::runDialog(std::unique_ptr<Common::IFirmwareImplementation> implementation,
                                      bool offline, const QString& deviceName,
                                      const QString& settingsKey)
{
    {
        // The dialog is given a raw pointer to the implementation, so the inner scope destroys the
        // dialog first; without it, reset() would free the implementation under a living dialog.
        Common::FirmwareDialog dialog(implementation.get(), m_boxes, offline, deviceName,
                                      settingsKey, nullptr, m_ports);
        dialog.exec();
    }
    implementation.reset();
}

} // namespace Ryn
