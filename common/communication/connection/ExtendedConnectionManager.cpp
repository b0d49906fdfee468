/*
 * Passes the inner manager's outcomes on to the dispatcher and to its own signals, looking up the
 * found-device record by connection each time. If a getter is registered for the connected target,
 * success is announced only after the getter has finished. A failed read asks the inner manager to
 * disconnect, and m_infoReadFailed makes the drop that follows count as a failed connection. The
 * state shared by these slots has no lock, so they and the requests belong in one thread.
 */
#include "common/communication/connection/ExtendedConnectionManager.h"

#include "common/communication/connection/AbstractConnectionManager.h"
#include "common/communication/engine/AbstractConnectionDeviceInfoGetter.h"
#include "common/communication/records/IConnectionStateChangeDispatcher.h"
#include "common/search/SearchResultStorage.h"

namespace Common::Communication {

// Deps is copied but holds only references, so the dispatcher, manager, storage and getter map
// must outlive this object.
ExtendedConnectionManager::ExtendedConnectionManager(const Deps& deps, QObject* parent)
    : QObject(parent), m_deps(deps)
{
    AbstractConnectionManager* inner = &m_deps.manager;
    connect(inner, &AbstractConnectionManager::connectingTo, this,
            &ExtendedConnectionManager::onConnectingTo);
    connect(inner, &AbstractConnectionManager::connectedTo, this,
            &ExtendedConnectionManager::onConnection);
    connect(inner, &AbstractConnectionManager::disconnectedFrom, this,
            &ExtendedConnectionManager::onDisconnection);
    connect(inner, &AbstractConnectionManager::couldNotConnect, this,
            &ExtendedConnectionManager::onFailedConnection);
    connect(inner, &AbstractConnectionManager::disconnectionFinished, this,
            &ExtendedConnectionManager::disconnectionFinished);
}

bool ExtendedConnectionManager::requestConnect(const ConnectionInfo& connection, int targetId)
{
    return !m_busy && m_deps.manager.requestConnect(connection, targetId);
}

bool ExtendedConnectionManager::requestDisconnect()
{
    return !m_busy && m_deps.manager.requestDisconnect();
}

int ExtendedConnectionManager::connectedTargetId() const
{
    return m_deps.manager.connectedTargetId();
}

std::optional<DeviceConnectionInfo> ExtendedConnectionManager::deviceConnectionInfoFor(
    const QVariant& varCi) const
{
    const ConnectionInfo connection = varCi.canConvert<ConnectionInfo>()
                                          ? varCi.value<ConnectionInfo>()
                                          : ConnectionInfo();
    return m_deps.storage.findItem(connection);
}

void ExtendedConnectionManager::onConnectingTo(QVariant varCi)
{
    const auto found = deviceConnectionInfoFor(varCi);
    // Unlike the other outcomes, this one is silent for a connection missing from the storage:
    // neither the dispatcher call nor the signal happens.
    if (!found)
        return;
    m_deps.dispatcher.connecting(*found);
    emit connectingToDevice();
}

void ExtendedConnectionManager::onConnection(QVariant varCi)
{
    AbstractConnectionDeviceInfoGetter* getter =
        m_deps.infoGetters.value(m_deps.manager.connectedTargetId(), nullptr);
    if (getter) {
        // The busy flag, the signal connection and m_connection are all set before start(),
        // because a getter finishing inside that call runs onInfoGetterFinished() at once, which
        // ignores it unless busy.
        m_busy = true;
        m_getter = getter;
        connect(getter, &AbstractConnectionDeviceInfoGetter::finished, this,
                &ExtendedConnectionManager::onInfoGetterFinished);
        m_connection = varCi;
        m_infoReadFailed = false;
        if (!getter->start())
            onInfoGetterFinished(false);
        return;
    }
    const auto found = deviceConnectionInfoFor(varCi);
    if (found)
        m_deps.dispatcher.connected(*found);
    // Without a getter, the device info comes from the stored record, or is an invalid QVariant
    // when none was found.
    emit connectedToDevice(varCi, found ? QVariant::fromValue(found->device) : QVariant());
}

bool ExtendedConnectionManager::abandonInfoRead()
{
    const bool wasBusy = m_busy;
    m_busy = false;
    // The getter is not stopped, only cut off. m_getter keeps pointing at it because
    // onInfoGetterFinished() still reads the result after this call.
    if (m_getter)
        disconnect(m_getter, nullptr, this, nullptr);
    return wasBusy;
}

void ExtendedConnectionManager::onInfoGetterFinished(bool success)
{
    if (!m_busy)
        return;
    // This must come before requestDisconnect(), which refuses while m_busy is set.
    abandonInfoRead();
    if (!success) {
        // Set before the request, since the drop it causes is reported through onDisconnection(),
        // which tests this flag.
        m_infoReadFailed = true;
        // Refused (another request came first): the device must not pass for
        // connected, so the failure is reported now.
        if (!requestDisconnect()) {
            m_infoReadFailed = false;
            onFailedConnection(m_connection);
        }
        return;
    }
    // The QPointer turns null if the getter was destroyed, and an empty DeviceInfo is then
    // reported.
    const DeviceInfo info = m_getter ? m_getter->deviceInfo() : DeviceInfo();
    auto found = deviceConnectionInfoFor(m_connection);
    if (found) {
        // The info goes into a local copy and is written back before the dispatcher is told, so
        // the storage update precedes the announcement.
        found->device = info;
        m_deps.storage.updateItem(found->connection, *found);
        m_deps.dispatcher.connected(*found);
    }
    emit connectedToDevice(m_connection, QVariant::fromValue(info));
}

void ExtendedConnectionManager::onDisconnection(QVariant varCi, int reason)
{
    // A link lost while the identity was read never became a connection.
    if (abandonInfoRead() || m_infoReadFailed) {
        // Used up by this one drop, so the loss of a later good connection is reported as an
        // ordinary disconnection.
        m_infoReadFailed = false;
        onFailedConnection(varCi);
        return;
    }
    const auto found = deviceConnectionInfoFor(varCi);
    if (found)
        m_deps.dispatcher.disconnected(*found, reason);
    emit disconnectedFromDevice(varCi);
}

void ExtendedConnectionManager::onFailedConnection(QVariant varCi)
{
    abandonInfoRead();
    const auto found = deviceConnectionInfoFor(varCi);
    if (found)
        m_deps.dispatcher.couldNotConnect(*found);
    emit failedToConnectToDevice();
}

} // namespace Common::Communication

#include "moc_ExtendedConnectionManager.cpp"
