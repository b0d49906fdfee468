#pragma once

#include <QtGlobal>

namespace Common::Communication {

// What the network search learnt of the modules it found: the MAC behind each
// IPv4 address. Shared by the search thread and the servers manager.
class IMacIpMapper
{
public:
    virtual ~IMacIpMapper() = default;

    // Stores or replaces the MAC of an address.
    virtual void insert(quint32 ipv4, quint64 mac) = 0;
    // The stored MAC with found set, or 0 with found cleared.
    virtual quint64 macFor(quint32 ipv4, bool& found) const = 0;
    virtual void clear() = 0;
};

} // namespace Common::Communication
