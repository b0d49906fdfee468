/*
 * Coordinates device connection and device search through two state variables, so that a search is
 * launched only from the end of a disconnection. startSearching() marks the search as Requested
 * and asks for the disconnection; onDisconnectionFinished() then launches the engine, whose
 * signals fill the storage and bring the state back to Idle. When a device is connected and a
 * release preparer is set, releaseThen() puts the preparation ahead of the next request. The slots
 * named non... carry the connection's progress into the state.
 */
#include "common/search/context/SearchContext.h"

#include "common/communication/connection/IConnectionManager.h"
#include "common/communication/connection/ILinkReleasePreparer.h"
#include "common/modules/UnreachableReasons.h"
#include "common/search/ISearchInfo.h"
#include "common/search/ISearchModeSettings.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/engine/SearchEngineInterface.h"

namespace Common::Communication {

// m_deps holds references, so the objects behind them must outlive this context.
SearchContext::SearchContext(const Deps& deps) : m_deps(deps)
{
    SearchEngineInterface* engine = &m_deps.engine;
    connect(engine, &SearchEngineInterface::newLogLine, this, &SearchContext::newSearchLogLine);
    connect(engine, &SearchEngineInterface::progressChanged, this,
            &SearchContext::searchProgressChanged);
    connect(engine, &SearchEngineInterface::searchingFinished, this,
            &SearchContext::onSearchingFinished);
    connect(engine, &SearchEngineInterface::newDeviceFound, this,
            &SearchContext::onNewDeviceFound);
}

// True means that the search has been accepted, not that the engine runs: the launch comes from
// onDisconnectionFinished().
bool SearchContext::startSearching(const AddressPort& direct, const std::function<bool()>& confirm)
{
    if (m_searchState != Idle || isConnectionInProgress())
        return false;
    if (m_connectionState == Connected && confirm) {
        // The device does not go on moving while the question waits.
        stopAhead();
        if (!confirm()) {
            keepConnection();
            return false;
        }
    }
    m_direct = direct;
    // A stop left over from an earlier request would end this search before its launch.
    m_stopBeforeLaunch = false;
    if (m_connectionState == Connected && m_releasePreparer) {
        // Set before releaseThen(), whose callback may run at once: onReleaseDeclined() ends the
        // search only if it finds it Requested.
        m_searchState = Requested;
        // A release over at once whose disconnection was refused has ended
        // the search already.
        if (releaseThen([this] { searchAfterRelease(); }))
            return m_searchState == Requested;
        // Nothing to prepare: the plain disconnection below takes over, and the state is undone in
        // case that is refused.
        m_searchState = Idle;
    }
    // Asked for even with no device connected, since the end of a disconnection is what launches
    // the search.
    if (!m_deps.connectionManager.requestDisconnect())
        return false;
    setConnectionState(RequestPending);
    m_searchState = Requested;
    return true;
}

void SearchContext::searchAfterRelease()
{
    if (requestDisconnect())
        return;
    // Refused: the device stays, and so the search ends before it began.
    setConnectionState(Connected);
    m_searchState = Idle;
    emit searchingFinished();
}

void SearchContext::stopSearching()
{
    // Before the engine runs there is nothing it could stop: the request is
    // kept for the end of the disconnection, which then launches nothing.
    if (m_searchState == Requested) {
        m_stopBeforeLaunch = true;
        return;
    }
    m_deps.engine.stopSearch();
}

bool SearchContext::connectTo(const ConnectionInfo& connection, int deviceTypeId)
{
    // The release under way already has its follow-up action, so no second one is accepted.
    if (m_releasing)
        return false;
    // Another device while one is connected: the connected one is let go
    // first, as by a disconnection.
    if (m_connectionState == Connected && m_releasePreparer
        && releaseThen([this, connection, deviceTypeId] {
               // This may run after connectTo() has returned, hence the captures by value. If the
               // request is refused, the pending state set during the release goes back to
               // Connected.
               if (!requestConnect(connection, deviceTypeId))
                   setConnectionState(Connected);
           }))
        return true;
    return requestConnect(connection, deviceTypeId);
}

bool SearchContext::requestConnect(const ConnectionInfo& connection, int deviceTypeId)
{
    if (!m_deps.connectionManager.requestConnect(connection, deviceTypeId))
        return false;
    setConnectionState(RequestPending);
    return true;
}

void SearchContext::disconnectDevice()
{
    if (m_releasing)
        return;
    if (m_connectionState == Connected && m_releasePreparer
        && releaseThen([this] { requestDisconnect(); }))
        return;
    requestDisconnect();
}

void SearchContext::stopAhead()
{
    if (m_connectionState == Connected && m_releasePreparer && !m_releasing)
        m_releasePreparer->stopAhead();
}

void SearchContext::keepConnection()
{
    if (m_releasePreparer && !m_releasing)
        m_releasePreparer->keepLink();
}

bool SearchContext::releaseThen(std::function<void()> next)
{
    // Raised before the call because the callback, which lowers it, may run inside
    // prepareRelease(). The check after the call then leaves alone the state that the callback has
    // set.
    m_releasing = true;
    const bool waits = m_releasePreparer->prepareRelease([this, next = std::move(next)](bool letGo) {
        m_releasing = false;
        if (letGo)
            next();
        else
            onReleaseDeclined();
    });
    if (!waits) {
        // No release was started, so the flag is undone and the caller makes its request directly.
        m_releasing = false;
        return false;
    }
    // Unless it has ended already, the link is on its way out.
    if (m_releasing)
        setConnectionState(RequestPending);
    return true;
}

void SearchContext::onReleaseDeclined()
{
    emit releaseDeclined();
    setConnectionState(Connected);
    // The search that was to follow never began.
    if (m_searchState == Requested) {
        m_searchState = Idle;
        m_stopBeforeLaunch = false;
        // startSearching() may have returned true long ago, so the end is announced although the
        // engine never ran.
        emit searchingFinished();
    }
}

bool SearchContext::requestDisconnect()
{
    if (!m_deps.connectionManager.requestDisconnect())
        return false;
    setConnectionState(RequestPending);
    return true;
}

void SearchContext::launchSearch()
{
    const AddressPort direct = m_direct;
    m_deps.storage.clear();
    // The network part needs both the permission and the chosen mode: with the mode on but the
    // permission off, the engine gets false.
    const bool networkAllowed = m_deps.searchInfo.searchFlags().networkAllowed;
    const bool network = m_deps.searchModes.network();
    const bool serial = m_deps.searchModes.serial();
    m_searchState = Running;
    // The facade is safe to call from here; it hands the start to its thread.
    m_deps.engine.startSearch(serial, networkAllowed && network, direct.isValid(), direct.address(),
                              direct.port());
}

void SearchContext::onNetworkInterfaceUpdated(const ConnectionInfo& known,
                                              const DevNetworkInterface& newIface)
{
    const auto found = m_deps.storage.findItem(known);
    if (!found)
        return;
    // The change is made on a copy, and the old connection stays the key for updateItem(), as the
    // new interface can bring a different one.
    DeviceConnectionInfo updated = *found;
    updated.unreachableReasons = unreachableReasons(newIface.reachabilityInfo());
    updated.connection = connectionInfoFromInterface(newIface);
    updated.module = newIface;
    m_deps.storage.updateItem(known, updated);
}

void SearchContext::onNewDeviceFound(QVariant result)
{
    m_deps.storage.addItem(result.value<DeviceConnectionInfo>());
}

void SearchContext::onSearchingFinished()
{
    m_searchState = Idle;
    emit searchingFinished();
}

void SearchContext::nonConnectingTo()
{
    setConnectionState(Connecting);
}

void SearchContext::nonConnection(QVariant varCi, QVariant)
{
    // Looked up before the state signal, so a listener that changes the list cannot alter the
    // index reported.
    const int idx = indexOf(varCi);
    setConnectionState(Connected);
    emit connectedToIdx(idx);
}

void SearchContext::nonDisconnection(QVariant varCi)
{
    const int idx = indexOf(varCi);
    setConnectionState(Disconnected);
    emit disconnectedFromIdx(idx);
}

void SearchContext::nonFailedConnection()
{
    setConnectionState(Disconnected);
}

void SearchContext::onDisconnectionFinished()
{
    setConnectionState(Disconnected);
    // An ordinary disconnection, with no search waiting for it, ends here.
    if (m_searchState != Requested)
        return;
    if (m_stopBeforeLaunch) {
        m_stopBeforeLaunch = false;
        m_searchState = Idle;
        emit searchingFinished();
        return;
    }
    launchSearch();
}

// Emits on each call, even if the state is unchanged, so listeners must cope with hearing the same
// state twice.
void SearchContext::setConnectionState(int state)
{
    m_connectionState = state;
    emit connectionStateChanged();
}

int SearchContext::indexOf(const QVariant& varCi) const
{
    // A variant of another type is not converted: a default ConnectionInfo is looked up in its
    // place.
    const ConnectionInfo connection = varCi.userType() == qMetaTypeId<ConnectionInfo>()
                                          ? varCi.value<ConnectionInfo>()
                                          : ConnectionInfo();
    return m_deps.storage.indexOf(connection);
}

} // namespace Common::Communication

#include "moc_SearchContext.cpp"
