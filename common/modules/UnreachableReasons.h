#pragma once

#include "common/communication/records/ReachabilityInfo.h"

#include <QList>
#include <QString>

namespace Common::Communication {

// Why the PC cannot open a data connection to the device behind a module;
// codes ascending, at most three, none when it can.
enum UnreachableReason : int {
    NoDhcpAddress = 0,
    DhcpAddressOutsideSubnet = 1,
    StaticAddressOutsideSubnet = 2,
    DhcpModuleCannotReachPc = 3,
    ModuleCannotReachPc = 4,
    WrongRemoteIp = 5,
    WrongTransportProtocol = 6,
};

QList<int> unreachableReasons(const ReachabilityInfo& info);
void appendUnreachableReasons(QList<int>& reasons, const ReachabilityInfo& info);
bool isReachable(const QList<int>& reasons);
// The first reason's text; empty when reachable.
QString unreachableReasonText(const QList<int>& reasons);

} // namespace Common::Communication
