#pragma once

#include "common/communication/links/IPeerMacSources.h"

namespace Common::Communication {

// The PC's network interfaces and its ARP listing: what Windows' "arp -a"
// prints, elsewhere the kernel's ARP table in the same address and MAC
// pairs.
class SystemPeerMacSources : public IPeerMacSources
{
public:
    static constexpr const char* kKernelArpTablePath = "/proc/net/arp";

    // The kernel table is read from tablePath (tests hand in a file).
    explicit SystemPeerMacSources(const QString& tablePath = QString::fromLatin1(kKernelArpTablePath));

    std::optional<QByteArray> arpListing(int timeoutMs) override;
    QList<HostInterface> hostInterfaces() override;

private:
    QString m_tablePath;
};

} // namespace Common::Communication
