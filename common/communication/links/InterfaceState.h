#pragma once

#include <QMetaType>

namespace Common::Communication {

// State of a byte link. A freshly built link is Closed; only the TCP server
// link waits for its peer.
enum InterfaceState : int {
    InterfaceReady = 0,
    InterfaceClosed = 1,
    InterfaceWaitingForPeer = 2,
};

} // namespace Common::Communication

Q_DECLARE_METATYPE(Common::Communication::InterfaceState)
