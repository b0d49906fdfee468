#pragma once

#include <QHostAddress>

namespace Common::Communication {

// True when a and b lie in the same IPv4 subnet under mask; a null mask
// clears every bit, so everything then counts as one subnet.
inline bool isInSameSubnet(const QHostAddress& a, const QHostAddress& b, const QHostAddress& mask)
{
    return ((a.toIPv4Address() ^ b.toIPv4Address()) & mask.toIPv4Address()) == 0;
}

} // namespace Common::Communication
