/*
 * Tests the module's address against the PC interface's under that interface's netmask, and
 * derives the destination from the answer afresh on each call.
 */
#include "common/modules/ModuleAddressInfo.h"

#include "common/communication/records/Ipv4Subnet.h"

namespace Common::Communication {

bool ModuleAddressInfo::inLocalSubnet() const
{
    return isInSameSubnet(localIp, moduleIp, localNetmask);
}

QHostAddress ModuleAddressInfo::destination(const QHostAddress& broadcast) const
{
    return inLocalSubnet() ? moduleIp : broadcast;
}

} // namespace Common::Communication
