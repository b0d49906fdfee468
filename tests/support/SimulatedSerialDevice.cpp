/*
 * Builds serial links onto the slave side of a pseudo-terminal and opens them for tests, running
 * the event loop until the link reports Ready or the time is up.
 */
#include "tests/support/SimulatedSerialDevice.h"

#include "common/communication/links/CRS232.h"
#include "tests/support/TimeFactor.h"

#include <QTest>

namespace TestSupport {

using Common::Communication::CInterface;
using Common::Communication::CRS232;
using Common::Communication::InterfaceState;

CRS232* SimulatedSerialDevice::makeLink(QObject* parent, int baudRate, const QString& label,
                                        int settlingTimeMs) const
{
    return new CRS232(pty.slavePath(), baudRate, label, parent, settlingTimeMs);
}

bool SimulatedSerialDevice::openAndWait(CInterface& link, int timeoutMs)
{
    bool ready = false;
    // Connected before open(), so that a Ready reported during that call is caught as well.
    const auto connection = QObject::connect(&link, &CInterface::stateChanged,
                                             [&ready](InterfaceState state) {
                                                 ready = ready || state == Common::Communication::InterfaceReady;
                                             });
    const int boundMs = timeoutMs > 0 ? timeoutMs : scaledMs(5000);
    const bool ok = link.open() && QTest::qWaitFor([&ready] { return ready; }, boundMs);
    // The lambda writes to a local variable by reference, so it must not outlive this call.
    QObject::disconnect(connection);
    return ok;
}

} // namespace TestSupport
