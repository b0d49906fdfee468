#pragma once

#include "common/communication/links/ISerialPortLister.h"

#include <QStringList>

namespace TestSupport {

// The serial ports a test says are present, such as pseudo-terminal paths.
class ListedPorts : public Common::Communication::ISerialPortLister
{
public:
    ListedPorts() = default;
    explicit ListedPorts(const QStringList& names) : names(names) {}

    QList<Common::Communication::SerialPortEntry> availablePorts() const override
    {
        QList<Common::Communication::SerialPortEntry> ports;
        for (const QString& name : names)
            ports.append({name, QStringLiteral("pseudo-terminal"), QString()});
        return ports;
    }

    QStringList names;
};

} // namespace TestSupport
