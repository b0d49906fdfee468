/*
 * Takes the default timings and replaces just the two identity timeouts with the scaled window.
 */
#include "tests/support/device/ScaledDeviceTimings.h"

#include "tests/support/TimeFactor.h"

namespace TestSupport {

Ryn::DeviceContext::Timings scaledDeviceTimings()
{
    // Stops the build if a controller's own timeout outgrows the window, which must not shorten
    // either wait.
    static_assert(kIdentityWindowMs >= Ryn::Stand::HLStandController::kInfoTimeoutMs
                  && kIdentityWindowMs >= Ryn::HLForcemeterController::kInfoTimeoutMs);
    Ryn::DeviceContext::Timings timings;
    timings.standController.infoTimeoutMs = scaledMs(kIdentityWindowMs);
    timings.gaugeController.infoTimeoutMs = scaledMs(kIdentityWindowMs);
    return timings;
}

} // namespace TestSupport
