#pragma once

#include "common/communication/connection/IConnectionCreator.h"

namespace Common::Communication {

class IDeviceConnectionInfoGetter;
class IInterfaceFactory;

// Builds the link through the factory and gives the target the found
// device's module record along with it. Runs in the communication thread,
// so the links live there.
class ConnectionCreator : public IConnectionCreator
{
public:
    ConnectionCreator(const IDeviceConnectionInfoGetter& foundDevices, IInterfaceFactory& interfaces);

    bool createConnection(const ConnectionInfo& connection, AbstractTarget* target) override;

private:
    const IDeviceConnectionInfoGetter& m_foundDevices;
    IInterfaceFactory& m_interfaces;
};

} // namespace Common::Communication
