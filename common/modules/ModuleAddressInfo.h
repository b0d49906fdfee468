#pragma once

#include <QHostAddress>
#include <QtGlobal>

namespace Common::Communication {

// How a task reaches a module: directly when it shares the PC interface's
// subnet, by broadcast otherwise.
struct ModuleAddressInfo
{
    QHostAddress moduleIp;
    QHostAddress localIp;
    QHostAddress localNetmask;
    quint64 mac = 0;

    bool inLocalSubnet() const;
    QHostAddress destination(const QHostAddress& broadcast = QHostAddress(QHostAddress::Broadcast)) const;
};

} // namespace Common::Communication
