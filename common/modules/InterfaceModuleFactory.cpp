/*
 * Decides from a stored record's management port which kind of module object to create, and passes
 * the record's addresses, MAC and address state to it. A port of neither family gives nullptr,
 * which callers have to check.
 */
#include "common/modules/InterfaceModuleFactory.h"

#include "common/communication/records/DevNetworkInterface.h"
#include "common/modules/EspModule.h"
#include "common/modules/TibboModule.h"

namespace Common::Communication {

bool isEspPort(quint16 port)
{
    return port == ModuleEnvironment::kEspPort || port == ModuleEnvironment::kEspUpperCasePort;
}

AbstractInterfaceModule* createInterfaceModule(const DevNetworkInterface& iface, ILogger& logger,
                                               QObject* parent, const ModuleEnvironment& env)
{
    const int port = iface.udpPort();
    if (port == ModuleEnvironment::kTibboPort)
        return new TibboModule(iface.deviceIp(), iface.hostIp(), iface.hostNetmask(),
                               iface.intMac(), iface.addressObtained(), logger, parent, env);
    // The range is checked before narrowing, since 131069 cut to 16 bits would be 65533 and pass
    // for an ESP port.
    if (port >= 0 && port <= 0xFFFF && isEspPort(quint16(port)))
        return new EspModule(iface.deviceIp(), iface.hostIp(), iface.hostNetmask(), iface.intMac(),
                             iface.addressObtained(), iface.isUdpPort65533(), logger, parent,
                             env);
    return nullptr;
}

} // namespace Common::Communication
