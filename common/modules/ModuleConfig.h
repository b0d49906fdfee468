#pragma once

#include <QHostAddress>
#include <QMetaType>
#include <QtGlobal>

namespace Common::Communication {

// The settings read from and written to a module.
struct ModuleConfig
{
    bool dhcp = false;
    QHostAddress ip;
    QHostAddress gateway;
    QHostAddress netmask;
    QHostAddress remoteIp;
    quint16 port = 0;
    quint16 remotePort = 0;
    int routingMode = 0;  // TibboUtils::RoutingMode
    int protocol = 0;     // TibboUtils::Protocol
    quint32 baud = 0;
    quint32 parity = 0;
};

} // namespace Common::Communication

Q_DECLARE_METATYPE(Common::Communication::ModuleConfig)
