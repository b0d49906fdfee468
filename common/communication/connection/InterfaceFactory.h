#pragma once

#include "common/communication/links/IInterfaceFactory.h"

namespace Common::Communication {

class ServersManager;

// Serial links for serial records, client links bound to the record's PC
// address, server links waiting at the shared listeners.
class InterfaceFactory : public IInterfaceFactory
{
public:
    explicit InterfaceFactory(ServersManager& servers);

    CInterface* createInterface(const ConnectionInfo& connection) override;

private:
    ServersManager& m_servers;
};

} // namespace Common::Communication
