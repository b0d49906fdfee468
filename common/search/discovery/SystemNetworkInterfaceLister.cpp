/*
 * Takes a new snapshot of the system's interfaces on every call and copies it into plain records.
 * Loopback and down interfaces and non-IPv4 addresses are kept, as filtering is left to the
 * caller.
 */
#include "common/search/discovery/SystemNetworkInterfaceLister.h"

#include <QNetworkInterface>

namespace Common::Communication {

QList<INetworkInterfaceLister::Interface> SystemNetworkInterfaceLister::interfaces() const
{
    QList<Interface> result;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& system : all) {
        Interface iface;
        iface.name = system.humanReadableName();
        iface.loopBack = system.flags().testFlag(QNetworkInterface::IsLoopBack);
        iface.up = system.flags().testFlag(QNetworkInterface::IsUp);
        // An interface may have several addresses, each with its own netmask.
        const QList<QNetworkAddressEntry> entries = system.addressEntries();
        for (const QNetworkAddressEntry& entry : entries)
            iface.entries.append({entry.ip(), entry.netmask()});
        result.append(iface);
    }
    return result;
}

} // namespace Common::Communication
