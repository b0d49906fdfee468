#pragma once

#include "common/communication/connection/AbstractConnectionManager.h"
#include "common/communication/records/ConnectionInfo.h"

#include <QMutex>
#include <QPointer>

#include <functional>
#include <vector>

class QThread;

namespace Common::Communication {

class AbstractTarget;
class IConnectionCreator;
class ITargetManager;

// Holds at most one pending connect or disconnect, carries it out in the
// communication thread through the connection target registered for the
// requested id, and reports how it ended.
class ConnectionManager : public AbstractConnectionManager
{
    Q_OBJECT
public:
    enum PendingAction : int {
        None = 0,
        Connect = 1,
        Disconnect = 2,
    };

    // Moves itself into `thread`.
    ConnectionManager(ITargetManager& targets, IConnectionCreator& creator, QThread* thread,
                      QObject* parent = nullptr);

    bool requestConnect(const ConnectionInfo& connection, int targetId) override;
    bool requestDisconnect() override;
    int connectedTargetId() const override;

signals:
    void scheduledAction();

private slots:
    void onDeviceStateChange(int state, int reason);
    void onActionScheduled();

private:
    using Emits = std::vector<std::function<void()>>;

    bool schedule(PendingAction action, const ConnectionInfo& connection, int targetId);
    void startConnecting(Emits& emits);
    void endPending();
    void detachTarget(AbstractTarget* target);
    // Signals go out after the mutex is released, so a directly connected
    // receiver may make its next request at once.
    static void run(const Emits& emits);

    ITargetManager& m_targets;
    IConnectionCreator& m_creator;
    QThread* m_thread;
    QPointer<AbstractTarget> m_currentTarget;
    ConnectionInfo m_current;
    mutable QMutex m_mutex;
    bool m_connected = false;
    bool m_pending = false;
    int m_connectedTargetId = 0;
    PendingAction m_action = None;
    ConnectionInfo m_requested;
    int m_requestedTargetId = 0;
};

} // namespace Common::Communication
