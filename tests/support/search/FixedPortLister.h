#pragma once

#include "common/communication/links/ISerialPortLister.h"

namespace TestSupport {

// A port list chosen by the test, e.g. pty paths with made-up makers.
class FixedPortLister : public Common::Communication::ISerialPortLister
{
public:
    QList<Common::Communication::SerialPortEntry> availablePorts() const override { return ports; }

    QList<Common::Communication::SerialPortEntry> ports;
};

} // namespace TestSupport
