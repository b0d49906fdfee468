#pragma once

#include "common/communication/records/ConnectionInfo.h"

namespace Common::Communication {

class CInterface;

// Makes the byte link for a connection record: a serial link for a serial
// record (8 data bits, no parity, 1 stop bit, no flow control), a LAN client
// or server link for a LAN record. Nothing is opened: the link opens when a
// connection target connects over it. The caller owns the link.
class IInterfaceFactory
{
public:
    virtual ~IInterfaceFactory() = default;

    virtual CInterface* createInterface(const ConnectionInfo& connection) = 0;
};

} // namespace Common::Communication
