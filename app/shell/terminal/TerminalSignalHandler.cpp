/*
 * Stands between the common terminal handler and the two devices, choosing the target from the
 * connected type anew on each call, so a change of device counts from the next call on.
 */
#include "app/shell/terminal/TerminalSignalHandler.h"

#include "app/shell/ConnectedDeviceType.h"

namespace Ryn {

// The common handler gets this object as both sender and checker, so its requests come back to the
// two methods below.
TerminalSignalHandler::TerminalSignalHandler(const Deps& deps)
    : m_deps(deps)
    , m_handler(deps.encoder, *this, *this, deps.terminalBoxes, deps.encodingBoxes)
{
}

bool TerminalSignalHandler::sendString(const QByteArray& bytes)
{
    switch (m_deps.connectedDevice.type()) {
    case ConnectedDeviceType::ForceGauge:
        return m_deps.gaugeSender.sendString(bytes);
    case ConnectedDeviceType::Stand:
        return m_deps.standSender.sendString(bytes);
    default:
        // False reports that nothing was sent.
        return false;
    }
}

void TerminalSignalHandler::setConnectionCheck(bool on)
{
    switch (m_deps.connectedDevice.type()) {
    case ConnectedDeviceType::ForceGauge:
        m_deps.gaugeChecker.setConnectionCheck(on);
        break;
    case ConnectedDeviceType::Stand:
        m_deps.standChecker.setConnectionCheck(on);
        break;
    default:
        break;
    }
}

} // namespace Ryn
