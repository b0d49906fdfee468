#pragma once

#include "app/shell/window/AbstractMainWindowController.h"

namespace Common {
class IFirmwareSetup;
namespace Communication {
struct DeviceConnectionInfo;
}
} // namespace Common

namespace Ryn {

namespace Stand {
class HLStandController;
}

// The window's firmware, force-stop and homing requests, and the stand
// buttons, which a connected force gauge switches off.
class MainWindowBehaviourController : public AbstractMainWindowController
{
    Q_OBJECT
public:
    MainWindowBehaviourController(Stand::HLStandController& stand, Common::IFirmwareSetup& firmware,
                                  QObject* parent = nullptr);

    void onFirmware() override;
    void onForceStop() override;
    void onGoHome() override;
    bool onStopKey(bool autoRepeat) override;

    void onConnectionStateChange(int state, const Common::Communication::DeviceConnectionInfo& info);

public slots:
    void onHomePositionReset();

private:
    Stand::HLStandController& m_stand;
    Common::IFirmwareSetup& m_firmware;
};

} // namespace Ryn
