#pragma once

#include "common/search/network/FoundModule.h"

#include <QList>

namespace Common::Communication {

// The reachable modules of the current network search.
class FoundModuleList
{
public:
    void append(const FoundModule& module) { m_modules.append(module); }
    // The record of the module in front of that LAN address; an invalid
    // record when none is, as for a directly given address.
    DevNetworkInterface find(const LanConnectionInfo& lan) const;
    void clear() { m_modules.clear(); }
    int size() const { return m_modules.size(); }

private:
    QList<FoundModule> m_modules;
};

} // namespace Common::Communication
