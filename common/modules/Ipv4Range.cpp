/*
 * Holds a run as its inclusive first and last address and compares and counts on their 32-bit
 * numbers.
 */
#include "common/modules/Ipv4Range.h"

#include <algorithm>

namespace Common::Communication {

Ipv4Range::Ipv4Range(const QHostAddress& start, quint32 count)
    : m_first(start)
    , m_last(start)
    , m_empty(count == 0)
{
    if (count >= 2) {
        const quint64 last = quint64(start.toIPv4Address()) + count - 1;
        m_last = QHostAddress(quint32(std::min<quint64>(last, 0xFFFFFFFFu)));
    }
}

bool Ipv4Range::contains(const QHostAddress& address) const
{
    if (m_empty)
        return false;
    const quint32 a = address.toIPv4Address();
    return m_first.toIPv4Address() <= a && a <= m_last.toIPv4Address();
}

quint64 Ipv4Range::size() const
{
    if (m_empty)
        return 0;
    return quint64(m_last.toIPv4Address()) - m_first.toIPv4Address() + 1;
}

} // namespace Common::Communication
