/*
 * Setting a null address makes the pair invalid again, whatever the port.
 */
#include "common/modules/AddressPort.h"

namespace Common::Communication {

void AddressPort::set(const QHostAddress& address, quint16 port)
{
    m_address = address;
    m_port = port;
    m_valid = !address.isNull();
}

} // namespace Common::Communication
