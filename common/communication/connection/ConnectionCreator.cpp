/*
 * Has the factory build a link for a connection record and hands it to the target, preceded by the
 * module record of the found device when there is one.
 */
#include "common/communication/connection/ConnectionCreator.h"

#include "common/communication/device/AbstractTarget.h"
#include "common/communication/links/CInterface.h"
#include "common/communication/links/IInterfaceFactory.h"
#include "common/communication/records/IDeviceConnectionInfoGetter.h"

namespace Common::Communication {

ConnectionCreator::ConnectionCreator(const IDeviceConnectionInfoGetter& foundDevices,
                                     IInterfaceFactory& interfaces)
    : m_foundDevices(foundDevices), m_interfaces(interfaces)
{
}

bool ConnectionCreator::createConnection(const ConnectionInfo& connection, AbstractTarget* target)
{
    CInterface* link = m_interfaces.createInterface(connection);
    if (!link)
        return false;
    const std::optional<DeviceConnectionInfo> found = m_foundDevices.deviceConnectionInfo(connection);
    if (found) {
        // A module that is not valid is passed as nullopt. For a device that was not found the
        // call is skipped altogether, so the target is told nothing about a module.
        target->setNetworkInterface(found->module.isValid()
                                        ? std::optional<DevNetworkInterface>(found->module)
                                        : std::nullopt);
    }
    target->attachInterface(link);
    return true;
}

} // namespace Common::Communication
