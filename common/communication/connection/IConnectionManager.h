#pragma once

#include "common/communication/records/ConnectionInfo.h"

namespace Common::Communication {

// Connect and disconnect requests, one at a time; callable from any thread.
class IConnectionManager
{
public:
    virtual ~IConnectionManager() = default;

    // False while another request is still under way.
    virtual bool requestConnect(const ConnectionInfo& connection, int targetId) = 0;
    virtual bool requestDisconnect() = 0;
    // The target id of the last connection that was established.
    virtual int connectedTargetId() const = 0;
};

} // namespace Common::Communication
