/*
 * The same module reached through two different PC interfaces gives two unequal records.
 */
#include "common/communication/records/LanClientInfo.h"

namespace Common::Communication {

bool LanClientInfo::operator==(const LanClientInfo& other) const
{
    return deviceIp == other.deviceIp && port == other.port && hostIp == other.hostIp;
}

} // namespace Common::Communication
