/*
 * Derives reason codes from a module's addressing facts and picks the text for the first one. The
 * codes are appended in ascending order, so the text shown belongs to the lowest code, and an
 * empty list stands for reachable.
 */
#include "common/modules/UnreachableReasons.h"

#include "common/modules/UnreachableTrProvider.h"

namespace Common::Communication {

QList<int> unreachableReasons(const ReachabilityInfo& info)
{
    QList<int> reasons;
    appendUnreachableReasons(reasons, info);
    return reasons;
}

void appendUnreachableReasons(QList<int>& reasons, const ReachabilityInfo& info)
{
    const bool udp = info.transportProtocol != 0;
    // Without an address nothing else can be judged.
    if (info.dhcp && !info.addressObtained) {
        reasons.append(NoDhcpAddress);
        if (udp)
            reasons.append(WrongTransportProtocol);
        return;
    }
    // Non-zero modes need both sides to see each other and the remote IP to be the PC's; mode 0
    // needs just the device in the PC's subnet. Example: mode 1, subnets fine, other remote IP and
    // UDP give 5, 6.
    if (info.routingMode != 0) {
        if (!info.hostInDeviceSubnet || !info.deviceInHostSubnet)
            reasons.append(info.dhcp ? DhcpModuleCannotReachPc : ModuleCannotReachPc);
        if (info.remoteIp != info.hostIp)
            reasons.append(WrongRemoteIp);
    } else if (!info.deviceInHostSubnet) {
        reasons.append(info.dhcp ? DhcpAddressOutsideSubnet : StaticAddressOutsideSubnet);
    }
    if (udp)
        reasons.append(WrongTransportProtocol);
}

bool isReachable(const QList<int>& reasons)
{
    return reasons.isEmpty();
}

QString unreachableReasonText(const QList<int>& reasons)
{
    return reasons.isEmpty() ? QString() : UnreachableTrProvider::reasonText(reasons.first());
}

} // namespace Common::Communication
