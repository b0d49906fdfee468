#include "tests/support/device/ScaledDeviceTimings.h"

#include "tests/support/TimeFactor.h"

namespace TestSupport {

Ryn::DeviceContext::Timings scaledDeviceTimings()
{
    Ryn::DeviceContext::Timings timings;
    timings.standController.infoTimeoutMs =
        scaledMs(Ryn::Stand::HLStandController::kInfoTimeoutMs);
    timings.gaugeController.infoTimeoutMs = scaledMs(Ryn::HLForcemeterController::kInfoTimeoutMs);
    return timings;
}

} // namespace TestSupport
