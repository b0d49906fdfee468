#pragma once

namespace Common {

// The state the connection-state dispatcher hands to its state handler.
// (3 is not sent.)
enum ConnectionState {
    Connected = 0,
    Connecting = 1,
    Disconnected = 2,
    CouldNotConnect = 4
};

} // namespace Common
