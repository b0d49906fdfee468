/*
 * Names the two requests a connection target takes, connect and disconnect.
 */
#pragma once

namespace Common::Communication {

enum ConnectionOperation : int {
    ConnectOperation = 0,
    DisconnectOperation = 1,
};

} // namespace Common::Communication
