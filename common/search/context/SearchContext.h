#pragma once

#include "common/communication/connection/INetworkInterfaceUpdatable.h"
#include "common/modules/AddressPort.h"

#include <QObject>
#include <QVariant>

#include <functional>

namespace Common::Communication {

class IConnectionManager;
class ILinkReleasePreparer;
class ISearchInfo;
class ISearchModeSettings;
class SearchEngineInterface;
class SearchResultStorage;

// The search and connection state between the search tab, the search engine,
// the connection manager and the found-device list. A search always follows
// a finished disconnection, so it never runs beside a connected device.
class SearchContext : public QObject, public INetworkInterfaceUpdatable
{
    Q_OBJECT
public:
    enum ConnectionState : int {
        Connected = 0,
        Disconnected = 1,
        Connecting = 2,
        RequestPending = 4,
    };
    enum SearchState : int {
        Idle = 0,
        Requested = 1,
        Running = 2,
    };

    struct Deps
    {
        const ISearchInfo& searchInfo;
        const ISearchModeSettings& searchModes;
        SearchEngineInterface& engine;
        IConnectionManager& connectionManager;
        SearchResultStorage& storage;
    };

    explicit SearchContext(const Deps& deps);

    bool isSearching() const { return m_searchState == Requested || m_searchState == Running; }
    bool isConnectionInProgress() const
    {
        return m_connectionState == Connecting || m_connectionState == RequestPending;
    }
    bool isConnected() const { return m_connectionState == Connected; }

    // `confirm` is asked only while a device is connected; empty: not asked.
    // A connected device is let go as by disconnectDevice before the search.
    bool startSearching(const AddressPort& direct, const std::function<bool()>& confirm);
    // A stop made while the disconnection before the search still runs ends
    // the search there, as finished, without launching the engine.
    void stopSearching();
    // While a device is connected, it is let go as by disconnectDevice before
    // the request for the other one; refused while a device is being let go.
    bool connectTo(const ConnectionInfo& connection, int deviceTypeId);
    // A connected device is first prepared for the release (see
    // setReleasePreparer); the link goes when that has ended, unless the
    // user kept it then (releaseDeclined).
    void disconnectDevice();
    // The user asked to let the connected device go and is asked something
    // first: it is stopped now, and the release that follows goes on from
    // there. keepConnection() when the user declines.
    void stopAhead();
    void keepConnection();
    // Not owned; none: the link goes at once.
    void setReleasePreparer(ILinkReleasePreparer* preparer) { m_releasePreparer = preparer; }
    SearchResultStorage& resultStorage() { return m_deps.storage; }

    void onNetworkInterfaceUpdated(const ConnectionInfo& known,
                                   const DevNetworkInterface& newIface) override;

signals:
    // The user kept the device after its release had begun (its stop was
    // not confirmed); comes before the state is Connected again.
    void releaseDeclined();
    void connectionStateChanged();
    void searchingFinished();
    void newSearchLogLine(QString logLine);
    void searchProgressChanged(int value);
    void connectedToIdx(int idx);
    void disconnectedFromIdx(int idx);

public slots:
    void onNewDeviceFound(QVariant result);
    void onSearchingFinished();
    void nonConnectingTo();
    void nonConnection(QVariant varCi, QVariant varDi);
    void nonDisconnection(QVariant varCi);
    void nonFailedConnection();
    void onDisconnectionFinished();

private:
    void setConnectionState(int state);
    void launchSearch();
    bool requestDisconnect();
    bool requestConnect(const ConnectionInfo& connection, int deviceTypeId);
    void searchAfterRelease();
    // Prepares the connected device's release and runs `next` when it has
    // ended with the link to go; false (and `next` never runs) when there is
    // nothing to prepare.
    bool releaseThen(std::function<void()> next);
    void onReleaseDeclined();
    int indexOf(const QVariant& varCi) const;

    Deps m_deps;
    int m_connectionState = Disconnected;
    int m_searchState = Idle;
    bool m_stopBeforeLaunch = false;
    ILinkReleasePreparer* m_releasePreparer = nullptr;
    bool m_releasing = false;
    AddressPort m_direct;
};

} // namespace Common::Communication
