#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Common::Communication {

// Where the MAC of a peer that the network search did not report is looked
// up: the operating system's ARP listing and the PC's own interfaces.
class IPeerMacSources
{
public:
    struct HostInterface
    {
        bool loopBack = false;
        QString hardwareAddress;    // as the platform writes it, "AA:BB:..."
        QStringList ipv4Addresses;  // dotted texts
    };

    virtual ~IPeerMacSources() = default;

    // Address and MAC pairs as "arp -a" prints them, or nothing when the
    // listing could not be had within timeoutMs. Called from worker threads.
    virtual std::optional<QByteArray> arpListing(int timeoutMs) = 0;
    virtual QList<HostInterface> hostInterfaces() = 0;
};

} // namespace Common::Communication
