#pragma once

#include "common/communication/records/TibboSpecificInfo.h"
#include "common/modules/ModuleAddressInfo.h"
#include "common/modules/ModuleConfig.h"
#include "common/modules/ModuleTaskLoop.h"
#include "common/modules/TibboUdp.h"

namespace Common::Communication {

using TibboTaskLoop = ModuleTaskLoop<TibboUtils::ResponseParsingResult, TibboUtils::CommandInfo,
                                     TibboUdpFinishStatus>;

// The module's own address when it shares the PC interface's subnet, else the broadcast.
QHostAddress tibboDestination(const ModuleAddressInfo& info, const QHostAddress& broadcast);

// Starts a script: a select of the module's MAC first when it goes by broadcast,
// then the login.
void addSelectAndLogin(TibboTaskLoop& loop, const ModuleAddressInfo& info,
                         const QHostAddress& broadcast);

// The eleven gets of the settings both module kinds share, each filling a
// field of config (zero or false when the module gives no value).
void s_addBaseReadInfoCommands(TibboTaskLoop& loop, const QHostAddress& destination,
                               ModuleConfig& config);
// The gets of IB and RC.
void s_addReadTibboSpecificCommands(TibboTaskLoop& loop, const QHostAddress& destination,
                                    TibboSpecificInfo& info);

} // namespace Common::Communication
