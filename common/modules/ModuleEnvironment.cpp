/*
 * Translates a management port into the port a socket sends to; with the default settings 65535,
 * 65534 and 65533 map to themselves.
 */
#include "common/modules/ModuleEnvironment.h"

namespace Common::Communication {

quint16 ModuleEnvironment::socketPort(quint16 managementPort) const
{
    switch (managementPort) {
    case kTibboPort: return tibboSocketPort;
    case kEspPort: return espSocketPort;
    case kEspUpperCasePort: return espUpperCaseSocketPort;
    default: return managementPort;
    }
}

} // namespace Common::Communication
