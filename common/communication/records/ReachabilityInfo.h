#pragma once

#include <QHostAddress>

namespace Common::Communication {

// What decides whether the PC can reach the device behind a module.
struct ReachabilityInfo
{
    bool dhcp = false;
    bool addressObtained = false;
    int routingMode = 0;
    bool deviceInHostSubnet = false;
    bool hostInDeviceSubnet = false;
    QHostAddress remoteIp;
    QHostAddress hostIp;
    QHostAddress deviceIp;
    int transportProtocol = 0;
};

} // namespace Common::Communication
