#pragma once

#include "app/communication/controllers/HLForcemeterController.h"
#include "app/communication/controllers/HLStandController.h"
#include "app/communication/controllers/LinkReleasePreparer.h"
#include "app/communication/forcegauge/NForceGauge.h"
#include "app/communication/gaugeview/FgControllerSdInterface.h"
#include "app/communication/gaugeview/ForceGaugeControllerInterface.h"
#include "app/communication/stand/NStand.h"
#include "app/communication/tasks/TaskManager.h"
#include "common/shell/translation/StateTextRetranslator.h"

#include <QMap>

class QThread;

namespace Common::Communication {
class AbstractConnectionDeviceInfoGetter;
class ILogger;
class ITargetManager;
} // namespace Common::Communication

namespace Ryn {

class IStandInfoGetter;

// The device side of the program: both controllers and what the tabs see of
// them, over the stand and gauge device objects, which live in the
// communication thread and go when it finishes. Their connection targets and
// identity readers are registered under the search's device type ids.
class DeviceContext
{
public:
    using InfoGetters = QMap<int, Common::Communication::AbstractConnectionDeviceInfoGetter*>;

    struct Deps
    {
        Common::Communication::ILogger& logger;
        QThread& thread;
        Common::Communication::ITargetManager& targets;
        InfoGetters& infoGetters;
    };

    struct Timings
    {
        Communication::NStand::Timings stand;
        Communication::NForceGauge::Timings gauge;
        // The requests the controllers make themselves (the identity read).
        Stand::HLStandController::Timings standController;
        Communication::GaugeRequestTimings gaugeController;
    };

    DeviceContext(const Deps& deps, bool echoCheck);
    DeviceContext(const Deps& deps, bool echoCheck, const Timings& timings);
    // Withdraws the registrations, whose readers go with the controllers, so
    // a later connect fails cleanly instead of reaching them.
    ~DeviceContext();

    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Stand::HLStandController& standController() { return m_standController; }
    HLForcemeterController& forcemeterController() { return m_forcemeterController; }
    ForceGaugeControllerInterface& forceGaugeControllerInterface() { return m_gaugeInterface; }
    Fg::FgControllerSdInterface& sdInterface() { return m_sdInterface; }
    // What stops the devices before their link is let go.
    LinkReleasePreparer& releasePreparer() { return m_releasePreparer; }
    IStandInfoGetter& standInfoGetter() { return m_standController.standInfoGetter(); }
    Common::StateTextRetranslator& stateTextRetranslator(bool stand)
    {
        return stand ? m_standRetranslator : m_gaugeRetranslator;
    }

private:
    Deps m_deps;
    TaskManager m_taskManager;
    Stand::HLStandController m_standController;
    HLForcemeterController m_forcemeterController;
    ForceGaugeControllerInterface m_gaugeInterface;
    Fg::FgControllerSdInterface m_sdInterface;
    Common::StateTextRetranslator m_standRetranslator;
    Common::StateTextRetranslator m_gaugeRetranslator;
    LinkReleasePreparer m_releasePreparer;
};

} // namespace Ryn
