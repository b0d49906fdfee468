#pragma once

#include <QHostAddress>
#include <QTcpServer>

namespace TestSupport {

// A TCP port that nothing listens on right now, on any address: the PC's
// listeners for modules accept on every address.
inline quint16 freeTcpPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::Any, 0);
    return probe.serverPort();
}

} // namespace TestSupport
