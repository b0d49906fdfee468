#pragma once

#include "app/communication/controllers/HLStandController.h"
#include "app/communication/stand/NStand.h"
#include "app/communication/tasks/TaskManager.h"
#include "common/communication/log/Logger.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedStand.h"
#include "tests/support/device/CommThread.h"
#include "tests/support/device/ScaledDeviceTimings.h"

#include <memory>

namespace TestSupport {

// The stand's controller in the test thread over its device object in a
// communication thread, linked over a pseudo-terminal to a simulated stand,
// with the echo check off and the given timings.
//
//   ConnectedStandController bench(timings);
//   QVERIFY(bench.connect());          // the controller is Ready
//   bench.stand.reset();               // e.g. the boot loader takes the line
class ConnectedStandController
{
public:
    explicit ConnectedStandController(const Ryn::Communication::NStand::Timings& timings);
    ~ConnectedStandController();
    ConnectedStandController(const ConnectedStandController&) = delete;
    ConnectedStandController& operator=(const ConnectedStandController&) = delete;

    // Attaches the link and waits for the controller's ready().
    bool connect();

    PtyPair pty;
    std::unique_ptr<SimulatedStand> stand;
    Common::Communication::Logger log;
    CommThread comm;
    Ryn::Communication::NStand* device = nullptr;
    Ryn::TaskManager queue;
    Ryn::Stand::HLStandController controller{queue, scaledDeviceTimings().standController};
};

} // namespace TestSupport
