/*
 * Both questions are plain lookups in the sets their owner filled; an empty set matches nothing.
 */
#include "common/modules/TibboBaudChangeInfo.h"

namespace Common::Communication {

bool TibboBaudChangeInfo::containsAddress(const QHostAddress& address) const
{
    return m_addresses.contains(address);
}

bool TibboBaudChangeInfo::containsBaudRate(int baud) const
{
    return m_baudRates.contains(baud);
}

} // namespace Common::Communication
