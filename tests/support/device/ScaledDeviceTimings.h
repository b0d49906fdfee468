#pragma once

#include "app/communication/context/DeviceContext.h"

namespace TestSupport {

// The device context's own timings, with the identity read of each connection
// given the suite's allowance: a busy machine's late identity would fail the
// connection that the test goes on with. Reply times stay the product's.
Ryn::DeviceContext::Timings scaledDeviceTimings();

} // namespace TestSupport
