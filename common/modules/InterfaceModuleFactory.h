#pragma once

#include "common/modules/ModuleEnvironment.h"

#include <QtGlobal>

class DevNetworkInterface;
class QObject;

namespace Common::Communication {

class AbstractInterfaceModule;
class ILogger;

// 65533 and 65534 are ESP management ports; 65535 is Tibbo's.
bool isEspPort(quint16 port);

// The module object for a stored module record, chosen by its management
// port, as a child of parent; none for any other port.
AbstractInterfaceModule* createInterfaceModule(const DevNetworkInterface& iface, ILogger& logger,
                                               QObject* parent,
                                               const ModuleEnvironment& env = {});

} // namespace Common::Communication
