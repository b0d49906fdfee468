/*
 * Two records with one address and port still differ when their MACs differ.
 */
#include "common/communication/records/LanServerInfo.h"

namespace Common::Communication {

bool LanServerInfo::operator==(const LanServerInfo& other) const
{
    return hostIp == other.hostIp && port == other.port && mac == other.mac;
}

} // namespace Common::Communication
