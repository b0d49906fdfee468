#pragma once

#include "app/communication/firmwareui/FirmwareUpdateTrProvider.h"
#include "common/communication/firmware/dialog/IFirmwareSetup.h"

#include <memory>

namespace Common {
class IFirmwareImplementation;
class IMessageBoxFirmware;
namespace Communication {
class IFirmwareUploadAvailability;
class IFirmwareUploader;
class ISerialPortLister;
} // namespace Communication
} // namespace Common

namespace Ryn {

class ConnectedDeviceType;

// The "Firmware" action: decides which device is updated, through its live
// connection or offline through a chosen port, and runs the firmware dialog
// with that device's back-end. A busy device or a cancelled choice does nothing.
class FirmwareUploadHandler : public Common::IFirmwareSetup
{
public:
    static constexpr const char* kStandSettingsKey = "StandFirmware";
    static constexpr const char* kForceGaugeSettingsKey = "ForceGaugeFirmware";

    // Without a port lister the offline dialogs list the system's ports.
    FirmwareUploadHandler(Common::IMessageBoxFirmware* boxes,
                          Common::Communication::IFirmwareUploader* standUploader,
                          Common::Communication::IFirmwareUploader* gaugeUploader,
                          Common::Communication::IFirmwareUploadAvailability* standAvailability,
                          Common::Communication::IFirmwareUploadAvailability* gaugeAvailability,
                          ConnectedDeviceType* connectedDevice,
                          const Common::Communication::ISerialPortLister* ports = nullptr);

    void runFirmwareUpdate() override;

private:
    void runStand(bool offline);
    void runGauge(bool offline);
    void runDialog(std::unique_ptr<Common::IFirmwareImplementation> implementation, bool offline,
                   const QString& deviceName, const QString& settingsKey);

    Common::IMessageBoxFirmware* m_boxes;
    Common::Communication::IFirmwareUploader* m_standUploader;
    Common::Communication::IFirmwareUploader* m_gaugeUploader;
    Common::Communication::IFirmwareUploadAvailability* m_standAvailability;
    Common::Communication::IFirmwareUploadAvailability* m_gaugeAvailability;
    ConnectedDeviceType* m_connectedDevice;
    const Common::Communication::ISerialPortLister* m_ports;
    FirmwareUpdateTrProvider m_trProvider;
};

} // namespace Ryn
