#pragma once

#include "common/modules/ModuleConfig.h"
#include "common/modules/SetConfigResultFull.h"

#include <functional>

namespace Common::Communication {

// Writes, reads back into readBackConfig, and compares what matters for
// reaching the module: addresses only without DHCP, the remote side only when
// the module opens the connection, never the parity.
SetConfigResultFull verifyConfiguration(const std::function<bool()>& write,
                                        const std::function<bool()>& readBack,
                                        const ModuleConfig& desired,
                                        const ModuleConfig& readBackConfig);

} // namespace Common::Communication
