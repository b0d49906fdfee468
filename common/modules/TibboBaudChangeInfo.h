/*
 * Holds addresses and baud rates and answers for each separately, without combining the two. The
 * owner fills the sets in place through the returned references; access is not locked, so changes
 * and lookups on different threads need outside synchronisation.
 */
#pragma once

#include "common/modules/ITibboBaudChangeInfo.h"
#include "common/modules/Ipv4AddressSet.h"

#include <QSet>

namespace Common::Communication {

class TibboBaudChangeInfo : public ITibboBaudChangeInfo
{
public:
    bool containsAddress(const QHostAddress& address) const override;
    bool containsBaudRate(int baud) const override;

    Ipv4AddressSet& addresses() { return m_addresses; }
    QSet<int>& baudRates() { return m_baudRates; }
    void setBaudRates(const QSet<int>& baudRates) { m_baudRates = baudRates; }

private:
    Ipv4AddressSet m_addresses;
    QSet<int> m_baudRates;  // bps
};

} // namespace Common::Communication
