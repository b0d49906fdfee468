/*
 * Answers membership for a mix of single addresses and ranges: a hash lookup first, then a linear
 * scan that stops at the first range holding the address.
 */
#include "common/modules/Ipv4AddressSet.h"

#include <algorithm>

namespace Common::Communication {

void Ipv4AddressSet::insert(const QHostAddress& address)
{
    m_addresses.insert(address);
}

void Ipv4AddressSet::addRange(const Ipv4Range& range)
{
    // Kept as given: overlapping ranges are not merged, and an empty one simply matches nothing.
    m_ranges.append(range);
}

void Ipv4AddressSet::clear()
{
    m_addresses.clear();
    m_ranges.clear();
}

bool Ipv4AddressSet::contains(const QHostAddress& address) const
{
    if (m_addresses.contains(address))
        return true;
    return std::any_of(m_ranges.cbegin(), m_ranges.cend(),
                       [&](const Ipv4Range& range) { return range.contains(address); });
}

} // namespace Common::Communication
