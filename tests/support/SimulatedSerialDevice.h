#pragma once

#include "tests/support/LineDeviceSimulator.h"
#include "tests/support/PtyPair.h"

namespace Common::Communication {
class CInterface;
class CRS232;
} // namespace Common::Communication

namespace TestSupport {

// A line device behind a pseudo-terminal, and the program's serial links to it.
//
//   SimulatedSerialDevice device;
//   device.sim.answer("SJ", {"MJ"});
//   auto* link = device.makeLink(this);           // CRS232 on the pty, short settling time
//   QVERIFY(SimulatedSerialDevice::openAndWait(*link));
class SimulatedSerialDevice
{
public:
    static constexpr int kTestSettlingTimeMs = 20;

    SimulatedSerialDevice() : sim(pty) {}

    Common::Communication::CRS232* makeLink(QObject* parent = nullptr, int baudRate = 9600,
                                            const QString& label = QString(),
                                            int settlingTimeMs = kTestSettlingTimeMs) const;

    // Opens the link and waits until it reports Ready: by default as long as
    // any other condition of the suite (5 s times the suite's time factor).
    static bool openAndWait(Common::Communication::CInterface& link, int timeoutMs = 0);

    PtyPair pty;
    LineDeviceSimulator sim;
};

} // namespace TestSupport
