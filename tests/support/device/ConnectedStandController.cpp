/*
 * Puts a stand controller in the test thread on top of a device object that is created, used for
 * attaching and deleted in the communication thread. The constructor wires both without a link;
 * connect() then adds the serial link to the simulated stand and waits for the controller.
 */
#include "tests/support/device/ConnectedStandController.h"

#include "app/communication/tasks/ExecError.h"
#include "common/communication/links/CRS232.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/TimeFactor.h"

#include <QSignalSpy>
#include <QTest>

namespace TestSupport {

ConnectedStandController::ConnectedStandController(const Ryn::Communication::NStand::Timings& timings)
    : stand(std::make_unique<SimulatedStand>(pty))
{
    Ryn::Communication::Stand::registerTaskMetaTypes();
    device = comm.run([&] { return new Ryn::Communication::NStand(log, timings); });
    controller.setDevice(device);
    controller.setConnectionCheck(false);
}

ConnectedStandController::~ConnectedStandController()
{
    // Done in the destructor's body, while the communication thread, the log and the
    // pseudo-terminal the device works with still exist.
    comm.destroy(device);
}

bool ConnectedStandController::connect()
{
    // The spy must exist before the link is attached, or an early ready() would go uncounted.
    QSignalSpy ready(&controller, &Ryn::Stand::HLStandController::ready);
    const QString port = pty.slavePath();
    auto* link = comm.run([&] {
        return new Common::Communication::CRS232(port, 9600, QString(), nullptr,
                                                 SimulatedSerialDevice::kTestSettlingTimeMs);
    });
    comm.run([&] { device->engineTarget()->attachInterface(link); });
    return QTest::qWaitFor([&] { return ready.count() > 0; }, TestSupport::scaledMs(5000));
}

} // namespace TestSupport
