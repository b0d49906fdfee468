#pragma once

#include <QHostAddress>
#include <QtGlobal>

namespace Common::Communication {

// The module connects to a listener on the PC.
struct LanServerInfo
{
    QHostAddress hostIp;  // the PC address the module is set to connect to (texts only)
    int port = 0;         // the port the PC listens on
    quint64 mac = 0;      // only a connection from this MAC is accepted

    bool operator==(const LanServerInfo& other) const;
    bool operator!=(const LanServerInfo& other) const { return !(*this == other); }
};

} // namespace Common::Communication
