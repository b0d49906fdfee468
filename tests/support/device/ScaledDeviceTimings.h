#pragma once

#include "app/communication/context/DeviceContext.h"

namespace TestSupport {

// The device context's own timings, with the identity read of each connection
// given the suite's allowance: a busy machine's late identity would fail the
// connection that the test goes on with. Reply times stay the product's.
Ryn::DeviceContext::Timings scaledDeviceTimings();

// The identity window those timings give, before the suite's factor. The
// simulated devices answer from the thread that also runs the program's
// windows and the test: a box built or a run of queued samples handled on a
// loaded machine has held a gauge's answer past 300 ms × 4.
constexpr int kIdentityWindowMs = 1000;

} // namespace TestSupport
