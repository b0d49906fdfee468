#pragma once

#include "common/communication/records/LanClientInfo.h"
#include "common/communication/records/LanServerInfo.h"

namespace Common::Communication {

// LAN part of a connection record: either the client or the server record is
// in use, as isClient() says; the other keeps its defaults.
class LanConnectionInfo
{
public:
    LanConnectionInfo() = default;
    explicit LanConnectionInfo(const LanClientInfo& client);
    explicit LanConnectionInfo(const LanServerInfo& server);

    bool isClient() const { return m_isClient; }
    LanClientInfo client() const { return m_client; }
    LanServerInfo server() const { return m_server; }

    // Same mode, and equal records of that mode; the other record is ignored.
    bool operator==(const LanConnectionInfo& other) const;
    bool operator!=(const LanConnectionInfo& other) const { return !(*this == other); }

private:
    bool m_isClient = true;
    LanClientInfo m_client;
    LanServerInfo m_server;
};

} // namespace Common::Communication
