/*
 * Keeps single addresses in a hash set and ranges in a list, so a large range costs one entry
 * instead of one per address.
 */
#pragma once

#include "common/modules/Ipv4Range.h"

#include <QHostAddress>
#include <QSet>
#include <QVector>

namespace Common::Communication {

// Single IPv4 addresses and address ranges.
class Ipv4AddressSet
{
public:
    void insert(const QHostAddress& address);
    void addRange(const Ipv4Range& range);
    void clear();
    bool contains(const QHostAddress& address) const;

private:
    QSet<QHostAddress> m_addresses;
    QVector<Ipv4Range> m_ranges;
};

} // namespace Common::Communication
