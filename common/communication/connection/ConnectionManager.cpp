/*
 * Stores one connect or disconnect request under the mutex and signals itself through a queued
 * connection, so the work runs in the thread the manager was moved to. A connect attaches a new
 * link to the requested target and a disconnect drops the current one. Unless it can be settled at
 * once, the request stays pending until the target reports a state change. Each step collects its
 * outgoing signals in a list while the mutex is held and emits them after releasing it.
 */
#include "common/communication/connection/ConnectionManager.h"

#include "common/communication/connection/IConnectionCreator.h"
#include "common/communication/device/AbstractTarget.h"
#include "common/communication/device/ITargetManager.h"

#include <QMutexLocker>
#include <QThread>

namespace Common::Communication {

namespace {

QVariant toVariant(const ConnectionInfo& connection)
{
    return QVariant::fromValue(connection);
}

} // namespace

ConnectionManager::ConnectionManager(ITargetManager& targets, IConnectionCreator& creator,
                                     QThread* thread, QObject* parent)
    : AbstractConnectionManager(parent), m_targets(targets), m_creator(creator), m_thread(thread)
{
    // Qt does not move an object that has a parent, so the move takes effect only when the manager
    // is built without one.
    moveToThread(m_thread);
    connect(this, &ConnectionManager::scheduledAction, this, &ConnectionManager::onActionScheduled,
            Qt::QueuedConnection);
}

bool ConnectionManager::requestConnect(const ConnectionInfo& connection, int targetId)
{
    return schedule(Connect, connection, targetId);
}

bool ConnectionManager::requestDisconnect()
{
    return schedule(Disconnect, ConnectionInfo(), 0);
}

int ConnectionManager::connectedTargetId() const
{
    QMutexLocker lock(&m_mutex);
    return m_connectedTargetId;
}

bool ConnectionManager::schedule(PendingAction action, const ConnectionInfo& connection,
                                 int targetId)
{
    {
        QMutexLocker lock(&m_mutex);
        // A second request is refused rather than queued: the stored action, target id and
        // connection belong to the pending one until endPending().
        if (m_pending)
            return false;
        m_pending = true;
        m_requestedTargetId = targetId;
        m_requested = connection;
        m_action = action;
    }
    emit scheduledAction();
    return true;
}

void ConnectionManager::onActionScheduled()
{
    Emits emits;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_pending)
            return;
        if (m_action == Connect && !m_connected) {
            startConnecting(emits);
        } else if (m_action == Disconnect && !m_connected) {
            endPending();
            emits.push_back([this] { emit disconnectionFinished(); });
        } else if (m_currentTarget) {
            // The request stays pending here. The target's NotConnected report, arriving in
            // onDeviceStateChange(), decides how it goes on.
            m_currentTarget->dropLink();
        }
    }
    run(emits);
}

void ConnectionManager::startConnecting(Emits& emits)
{
    // The signal lambdas capture this copy because they run after the mutex is released, when a
    // new request may already have overwritten m_requested.
    const ConnectionInfo requested = m_requested;
    AbstractTarget* target = m_targets.target(m_requestedTargetId);
    if (!target) {
        endPending();
        emits.push_back([this, requested] { emit couldNotConnect(toVariant(requested)); });
        return;
    }
    if (m_currentTarget && m_currentTarget != target)
        detachTarget(m_currentTarget);
    m_currentTarget = target;
    m_current = requested;
    // Detaching first keeps a single connection per target; without it, a second attempt on the
    // same target would deliver each state change twice.
    detachTarget(target);
    connect(target, &AbstractTarget::connectionStateChanged, this,
            &ConnectionManager::onDeviceStateChange, Qt::QueuedConnection);
    const bool linkBuilt = m_creator.createConnection(requested, target);
    emits.push_back([this, requested] { emit connectingTo(toVariant(requested)); });
    if (!linkBuilt) {
        // Nothing to connect over: the attempt fails here, as a target
        // would report it.
        endPending();
        emits.push_back([this, requested] { emit couldNotConnect(toVariant(requested)); });
    }
}

void ConnectionManager::onDeviceStateChange(int state, int reason)
{
    // A report already queued when its target was detached can still be delivered, and must not
    // change the state kept for the current target.
    if (sender() && sender() != m_currentTarget)
        return;
    Emits emits;
    {
        QMutexLocker lock(&m_mutex);
        // Cleared first, so every report other than Connected leaves the manager unconnected.
        m_connected = false;
        const ConnectionInfo requested = m_requested;
        const ConnectionInfo current = m_current;
        if (state == AbstractTarget::Connected) {
            m_connected = true;
            m_connectedTargetId = m_requestedTargetId;
            if (m_action == Connect)
                endPending();
            emits.push_back([this, requested] { emit connectedTo(toVariant(requested)); });
        } else if (state == AbstractTarget::NotConnected && reason == AbstractTarget::ConnectFailed) {
            endPending();
            emits.push_back([this, requested] { emit couldNotConnect(toVariant(requested)); });
        } else if (state == AbstractTarget::NotConnected) {
            emits.push_back(
                [this, current, reason] { emit disconnectedFrom(toVariant(current), reason); });
            // With no request pending, only the loss is reported and the target stays attached, so
            // a later Connected report from it is still heard.
            if (m_action == Disconnect) {
                endPending();
                detachTarget(m_currentTarget);
                emits.push_back([this] { emit disconnectionFinished(); });
            } else if (m_action == Connect) {
                // Asked for B while connected to A, the manager reports A's drop and starts on B
                // under the same pending request. If the requested connection equals the current
                // one, the request ends with the drop.
                if (m_requested == m_current) {
                    endPending();
                    detachTarget(m_currentTarget);
                } else {
                    startConnecting(emits);
                }
            }
        }
    }
    run(emits);
}

void ConnectionManager::endPending()
{
    // The caller holds the mutex. Once it is released, schedule() accepts a new request.
    m_action = None;
    m_pending = false;
}

void ConnectionManager::detachTarget(AbstractTarget* target)
{
    if (target)
        disconnect(target, nullptr, this, nullptr);
}

void ConnectionManager::run(const Emits& emits)
{
    for (const auto& e : emits)
        e();
}

} // namespace Common::Communication

#include "moc_ConnectionManager.cpp"
