/*
 * Each constructor fixes the mode and fills only the matching record, and the comparison relies on
 * that mode to pick which record counts.
 */
#include "common/communication/records/LanConnectionInfo.h"

namespace Common::Communication {

LanConnectionInfo::LanConnectionInfo(const LanClientInfo& client)
    : m_isClient(true)
    , m_client(client)
{
}

LanConnectionInfo::LanConnectionInfo(const LanServerInfo& server)
    : m_isClient(false)
    , m_server(server)
{
}

bool LanConnectionInfo::operator==(const LanConnectionInfo& other) const
{
    if (m_isClient != other.m_isClient)
        return false;
    return m_isClient ? m_client == other.m_client : m_server == other.m_server;
}

} // namespace Common::Communication
