#pragma once

#include <QByteArray>
#include <QHostAddress>

#include <optional>

namespace Common::Communication {

// One management datagram about to be sent.
struct UdpRequest
{
    QByteArray data;
    QHostAddress address;
    bool expectReply = true;
    std::optional<int> timeout;  // ms; the endpoint's default when empty
    std::optional<int> resends;  // carried along, not used by the endpoint
};

} // namespace Common::Communication
