/*
 * Writes a module configuration, reads it back and reports whether the settings that matter
 * arrived. The steps run strictly in that order, and the first failing one decides the result.
 */
#include "common/modules/VerifyConfiguration.h"

namespace Common::Communication {

namespace {

bool matches(const ModuleConfig& desired, const ModuleConfig& actual)
{
    if (desired.dhcp != actual.dhcp)
        return false;
    // Under DHCP the server hands out these addresses, so a difference from the desired ones is no
    // mismatch.
    if (!desired.dhcp
        && (desired.ip != actual.ip || desired.gateway != actual.gateway
            || desired.netmask != actual.netmask))
        return false;
    if (desired.routingMode != actual.routingMode)
        return false;
    if (desired.routingMode != 0
        && (desired.remoteIp != actual.remoteIp || desired.remotePort != actual.remotePort))
        return false;
    return desired.port == actual.port && desired.protocol == actual.protocol
        && desired.baud == actual.baud;
}

} // namespace

// Both callbacks must be set, since calling an empty std::function throws. readBackConfig is a
// reference that is first looked at after readBack() returned true.
SetConfigResultFull verifyConfiguration(const std::function<bool()>& write,
                                        const std::function<bool()>& readBack,
                                        const ModuleConfig& desired,
                                        const ModuleConfig& readBackConfig)
{
    SetConfigResultFull result;
    if (!write()) {
        result.result = SetConfigResult::WriteFailed;
        return result;
    }
    if (!readBack()) {
        result.result = SetConfigResult::ReadBackFailed;
        return result;
    }
    result.result = matches(desired, readBackConfig) ? SetConfigResult::Success
                                                     : SetConfigResult::Mismatch;
    // Also filled on a mismatch, so the caller can see what was read.
    result.config = readBackConfig;
    return result;
}

} // namespace Common::Communication
