/*
 * Looks modules up one by one by their whole LAN record; among equals the first appended wins.
 */
#include "common/search/network/FoundModuleList.h"

namespace Common::Communication {

DevNetworkInterface FoundModuleList::find(const LanConnectionInfo& lan) const
{
    for (const FoundModule& found : m_modules) {
        if (found.lan == lan)
            return found.module;
    }
    return {};
}

} // namespace Common::Communication
