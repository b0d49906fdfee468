#pragma once

#include "common/communication/links/IPeerMacSources.h"

namespace Common::Communication {

// The ARP listing of Windows' "arp -a" (its format is what the look-up
// expects; other platforms give none) and the PC's network interfaces.
class SystemPeerMacSources : public IPeerMacSources
{
public:
    std::optional<QByteArray> arpListing(int timeoutMs) override;
    QList<HostInterface> hostInterfaces() override;
};

} // namespace Common::Communication
