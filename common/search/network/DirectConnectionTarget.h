#pragma once

#include "common/communication/records/LanClientInfo.h"

#include <QHostAddress>

namespace Common::Communication {

// The address and port of a device given directly, to be checked as well.
class DirectConnectionTarget
{
public:
    void set(const QHostAddress& address, int port)
    {
        m_address = address;
        m_port = port;
        m_isSet = true;
    }
    void clear() { m_isSet = false; }
    bool isSet() const { return m_isSet; }

    // The client part that reaches it; an empty one when nothing is set.
    LanClientInfo client() const
    {
        LanClientInfo client;
        if (m_isSet) {
            client.deviceIp = m_address;
            client.port = m_port;
        }
        return client;
    }

private:
    QHostAddress m_address;
    int m_port = 0;
    bool m_isSet = false;
};

} // namespace Common::Communication
