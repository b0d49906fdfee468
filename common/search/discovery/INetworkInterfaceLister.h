#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

namespace Common::Communication {

// The PC's network interfaces as the module discovery sees them.
class INetworkInterfaceLister
{
public:
    struct AddressEntry
    {
        QHostAddress ip;
        QHostAddress netmask;
    };

    struct Interface
    {
        QString name;  // human-readable
        bool loopBack = false;
        bool up = false;
        QList<AddressEntry> entries;
    };

    virtual ~INetworkInterfaceLister() = default;

    // In the system's order.
    virtual QList<Interface> interfaces() const = 0;
};

} // namespace Common::Communication
