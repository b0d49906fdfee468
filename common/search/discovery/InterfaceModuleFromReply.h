#pragma once

#include "common/modules/ModuleEnvironment.h"

#include <QByteArray>
#include <QHostAddress>
#include <QtGlobal>

class QObject;

namespace Common::Communication {

class AbstractInterfaceModule;
class ILogger;

// The datagram that makes the modules on a management port answer: "X" on
// Tibbo's, the ESP status request on the others.
QByteArray discoveryCommand(quint16 managementPort);

// Whether the bytes gathered from a management port hold a whole answer to
// the discovery command; never for any other port.
bool isCompleteDiscoveryReply(quint16 managementPort, const QByteArray& reply);

// The module object for a discovery reply, chosen by the management port it
// came from, as a child of parent; none for any other port.
AbstractInterfaceModule* createInterfaceModuleFromReply(
    const QHostAddress& localAddress, const QHostAddress& moduleAddress, quint16 udpPort,
    const QHostAddress& localNetmask, const QByteArray& reply, ILogger& logger, QObject* parent,
    const ModuleEnvironment& env = {});

} // namespace Common::Communication
