#pragma once

#include "common/communication/connection/IConnectionManager.h"
#include "common/communication/records/DeviceConnectionInfo.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <optional>

namespace Common::Communication {

class AbstractConnectionDeviceInfoGetter;
class AbstractConnectionManager;
class IConnectionStateChangeDispatcher;
class SearchResultStorage;

// The GUI thread's connection manager: after a connection it reads the
// device's identity through the getter registered for the target, refusing
// requests meanwhile, writes it back to the found-device list and reports
// every event to the dispatcher with the found-device record.
class ExtendedConnectionManager : public QObject, public IConnectionManager
{
    Q_OBJECT
public:
    struct Deps
    {
        IConnectionStateChangeDispatcher& dispatcher;
        AbstractConnectionManager& manager;
        SearchResultStorage& storage;
        const QMap<int, AbstractConnectionDeviceInfoGetter*>& infoGetters;
    };

    explicit ExtendedConnectionManager(const Deps& deps, QObject* parent = nullptr);

    bool requestConnect(const ConnectionInfo& connection, int targetId) override;
    bool requestDisconnect() override;
    int connectedTargetId() const override;

    bool isBusy() const { return m_busy; }

signals:
    void connectedToDevice(QVariant ci, QVariant di);
    void disconnectedFromDevice(QVariant ci);
    void connectingToDevice();
    void failedToConnectToDevice();
    void disconnectionFinished();

public slots:
    void onConnectingTo(QVariant varCi);
    void onConnection(QVariant varCi);
    void onDisconnection(QVariant varCi, int reason);
    void onFailedConnection(QVariant varCi);
    void onInfoGetterFinished(bool success);

private:
    std::optional<DeviceConnectionInfo> deviceConnectionInfoFor(const QVariant& varCi) const;
    // Forgets a read under way; true when one was.
    bool abandonInfoRead();

    Deps m_deps;
    QPointer<AbstractConnectionDeviceInfoGetter> m_getter;
    bool m_infoReadFailed = false;
    QVariant m_connection;
    bool m_busy = false;
};

} // namespace Common::Communication
