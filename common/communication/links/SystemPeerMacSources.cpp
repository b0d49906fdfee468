/*
 * Supplies the two sources for a peer's MAC: the system's ARP listing and the PC's own interfaces.
 * The listing is the output of "arp -a" on Windows and the filtered kernel table elsewhere. An
 * empty optional means that no listing could be had, which differs from a listing without entries.
 */
#include "common/communication/links/SystemPeerMacSources.h"

#include "common/communication/links/KernelArpTable.h"

#include <QFile>
#include <QNetworkInterface>
#include <QProcess>

namespace Common::Communication {

SystemPeerMacSources::SystemPeerMacSources(const QString& tablePath) : m_tablePath(tablePath) {}

std::optional<QByteArray> SystemPeerMacSources::arpListing(int timeoutMs)
{
#ifdef Q_OS_WIN
    Q_UNUSED(m_tablePath)
    QProcess arp;
    arp.start(QStringLiteral("arp"), {QStringLiteral("-a")});
    // Also false when the program could not be started, so both cases end without a listing.
    if (!arp.waitForFinished(timeoutMs)) {
        arp.kill();
        return std::nullopt;
    }
    return arp.readAll();
#else
    // Read from memory at once: no time limit needed.
    Q_UNUSED(timeoutMs)
    QFile table(m_tablePath);
    if (!table.open(QIODevice::ReadOnly))
        return std::nullopt;
    return arpListingFromKernelTable(table.readAll());
#endif
}

QList<IPeerMacSources::HostInterface> SystemPeerMacSources::hostInterfaces()
{
    QList<HostInterface> result;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        HostInterface host;
        host.loopBack = iface.flags().testFlag(QNetworkInterface::IsLoopBack);
        host.hardwareAddress = iface.hardwareAddress();
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            // Other address kinds are left out, but an interface without IPv4 addresses still gets
            // its entry, with an empty address list.
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                host.ipv4Addresses.append(entry.ip().toString());
        }
        result.append(host);
    }
    return result;
}

} // namespace Common::Communication
