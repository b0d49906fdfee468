#pragma once

#include <QHostAddress>

namespace Common::Communication {

// The PC connects to the module.
struct LanClientInfo
{
    QHostAddress deviceIp;  // the module's address
    QHostAddress hostIp;    // the PC interface the socket is bound to; null: any
    int port = 0;           // the module's TCP port

    bool operator==(const LanClientInfo& other) const;
    bool operator!=(const LanClientInfo& other) const { return !(*this == other); }
};

} // namespace Common::Communication
