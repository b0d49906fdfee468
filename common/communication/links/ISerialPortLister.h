#pragma once

#include <QList>
#include <QString>

namespace Common::Communication {

// One serial port as a port list shows it.
struct SerialPortEntry
{
    QString name;
    QString description;
    QString manufacturer;
};

// The serial ports present now. The system's list misses pseudo-terminals,
// so whoever lists ports takes this seam and tests fill it.
class ISerialPortLister
{
public:
    virtual ~ISerialPortLister() = default;
    virtual QList<SerialPortEntry> availablePorts() const = 0;
};

} // namespace Common::Communication
