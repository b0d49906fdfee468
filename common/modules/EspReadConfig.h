#pragma once

#include "common/modules/EspModuleConfig.h"
#include "common/modules/EspTaskUtil.h"

#include <optional>

namespace Common::Communication {

// "AT+ACONFIG?" to the module, or to the broadcast address when it lies
// outside the PC interface's subnet. An ESP module always speaks TCP at
// 115200 bit/s without parity. None when the module gave no usable reply.
std::optional<EspModuleConfig> readConfig(EspTaskUtil& util, const ModuleAddressInfo& info,
                                          const QHostAddress& broadcast);

} // namespace Common::Communication
