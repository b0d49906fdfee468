/*
 * Ties one engine to those watching its connection: operations go in through the overridden
 * methods and results come back through the slots. m_operationState joins the two halves, since it
 * lets a slot tell whose outcome it has received.
 */
#pragma once

#include "common/communication/device/AbstractTarget.h"
#include "common/communication/device/ConnectionOperation.h"
#include "common/communication/device/IOperationRequester.h"
#include "common/communication/records/ConnectionInfo.h"

namespace Common::Communication {

class DeviceEngineComposed;

// The connection view of one device engine.
class DevEngineTarget : public AbstractTarget,
                        public IOperationRequester<ConnectionOperation, bool>
{
    Q_OBJECT
public:
    // Idle means no outcome is awaited. Attaching and ConnectRequested both wait for a connect but
    // are reported through different signals.
    enum OperationState : int {
        Idle = 0,
        Attaching = 1,
        Dropping = 2,
        ConnectRequested = 3,
        DisconnectRequested = 4,
    };

    DevEngineTarget(DeviceEngineComposed* engine, QObject* parent = nullptr);

    void dropLink() override;
    void attachInterface(CInterface* link) override;
    void setNetworkInterface(const std::optional<DevNetworkInterface>& module) override;
    bool requestOperation(ConnectionOperation op) override;

    void dropInterface(bool failure);
    std::optional<DevNetworkInterface> networkInterface() const { return m_module; }
    ConnectionInfo connectionInfo() const { return m_connectionInfo; }
    int operationState() const { return m_operationState; }

signals:
    void connectionOperationFinished(bool success);

public slots:
    void onConnected();
    void onCouldNotConnect();
    void onDisconnected(bool wasError);
    void onInterfaceDropped();
    void onFirmwareUploadFinished();
    void onEchoFinished(int status);

private:
    int dropReason() const { return m_failure ? DroppedOnFailure : DroppedOtherwise; }

    DeviceEngineComposed* m_engine;
    int m_operationState = Idle;
    // Stored by each dropInterface() call and read when the drop is announced, which may be later.
    bool m_failure = false;
    std::optional<DevNetworkInterface> m_module;
    // Describes the last link the engine accepted, and is not cleared when that link is dropped.
    ConnectionInfo m_connectionInfo;
};

} // namespace Common::Communication
