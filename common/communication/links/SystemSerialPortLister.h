#pragma once

#include "common/communication/links/ISerialPortLister.h"

namespace Common::Communication {

// The operating system's serial ports, in the order it lists them.
class SystemSerialPortLister : public ISerialPortLister
{
public:
    QList<SerialPortEntry> availablePorts() const override;

    // One shared instance for users that were handed no lister.
    static const SystemSerialPortLister& instance();
};

} // namespace Common::Communication
