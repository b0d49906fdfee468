/*
 * A look-up table from IPv4 address to MAC that several threads can share.
 */
#pragma once

#include "common/communication/links/IMacIpMapper.h"

#include <QMutex>

#include <map>

namespace Common::Communication {

class MacIpMapper : public IMacIpMapper
{
public:
    void insert(quint32 ipv4, quint64 mac) override;
    quint64 macFor(quint32 ipv4, bool& found) const override;
    void clear() override;

private:
    std::map<quint32, quint64> m_macs;
    // Mutable so that the const macFor() can lock it.
    mutable QMutex m_mutex;
};

} // namespace Common::Communication
