#pragma once

#include <QHostAddress>
#include <QtGlobal>

namespace Common::Communication {

// Address and port of a direct network connection; valid once a non-null
// address was set.
class AddressPort
{
public:
    void set(const QHostAddress& address, quint16 port);

    bool isValid() const { return m_valid; }
    QHostAddress address() const { return m_address; }
    quint16 port() const { return m_port; }

private:
    QHostAddress m_address;
    quint16 m_port = 0;
    bool m_valid = false;
};

} // namespace Common::Communication
