/*
 * Keeps one MAC per IPv4 address, with every access under the mutex.
 */
#include "common/communication/links/MacIpMapper.h"

#include <QMutexLocker>

namespace Common::Communication {

void MacIpMapper::insert(quint32 ipv4, quint64 mac)
{
    QMutexLocker locker(&m_mutex);
    // A repeated address replaces its earlier MAC.
    m_macs[ipv4] = mac;
}

quint64 MacIpMapper::macFor(quint32 ipv4, bool& found) const
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_macs.find(ipv4);
    // Tells a missing address from a stored MAC of 0.
    found = it != m_macs.end();
    return found ? it->second : 0;
}

void MacIpMapper::clear()
{
    QMutexLocker locker(&m_mutex);
    m_macs.clear();
}

} // namespace Common::Communication
