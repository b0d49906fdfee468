/*
 * Turns the engine's signals into connection state changes and answers to connect or disconnect
 * requests. Each request to the engine leaves its mark in m_operationState, and the slots read
 * that mark to decide what to announce: the same engine signal yields connectionStateChanged after
 * an attach but connectionOperationFinished after a requested connect. A lost link or a failed
 * echo leads to a drop of the interface.
 */
#include "common/communication/device/DevEngineTarget.h"

#include "common/communication/device/DeviceEngineComposed.h"
#include "common/communication/links/CInterface.h"

namespace Common::Communication {

DevEngineTarget::DevEngineTarget(DeviceEngineComposed* engine, QObject* parent)
    : AbstractTarget(parent), m_engine(engine)
{
    // Direct connections run these slots inside the engine's emit, so the state here is updated
    // before the engine goes on to its next statement.
    connect(engine, &DeviceEngineComposed::connectedToDevice, this, &DevEngineTarget::onConnected,
            Qt::DirectConnection);
    connect(engine, &DeviceEngineComposed::couldNotConnectToDevice, this,
            &DevEngineTarget::onCouldNotConnect, Qt::DirectConnection);
    connect(engine, &DeviceEngineComposed::disconnectedFromDevice, this,
            &DevEngineTarget::onDisconnected, Qt::DirectConnection);
    connect(engine, &DeviceEngineComposed::fwUploadFinished, this,
            &DevEngineTarget::onFirmwareUploadFinished, Qt::DirectConnection);
    connect(engine, &DeviceEngineComposed::echoFinished, this, &DevEngineTarget::onEchoFinished,
            Qt::DirectConnection);
    connect(engine, &DeviceEngineComposed::droppedInterface, this,
            &DevEngineTarget::onInterfaceDropped, Qt::DirectConnection);
}

void DevEngineTarget::attachInterface(CInterface* link)
{
    if (m_engine->setInterface(link)) {
        m_connectionInfo = link->connectionInfo();
    } else if (link && link != m_engine->link()) {
        // The engine keeps its own link; the record keeps naming that one,
        // and the unused link must not leak.
        link->deleteLater();
    }
    // Acceptance says nothing about the link yet: onConnected() or onCouldNotConnect() announces
    // the outcome. A refusal is reported at once.
    if (m_engine->requestOperation(EngineOperation::connect()))
        m_operationState = Attaching;
    else
        emit connectionStateChanged(NotConnected, ConnectFailed);
}

// One operation may be pending at a time, so any state but Idle refuses. True means the engine
// took the request; its outcome follows through a signal.
bool DevEngineTarget::requestOperation(ConnectionOperation op)
{
    if (m_operationState != Idle)
        return false;
    bool accepted = false;
    int nextState = Idle;
    if (op == ConnectOperation) {
        accepted = m_engine->requestOperation(EngineOperation::connect());
        nextState = ConnectRequested;
    } else if (op == DisconnectOperation) {
        accepted = m_engine->requestOperation(EngineOperation::disconnect());
        nextState = DisconnectRequested;
    } else {
        return false;
    }
    if (accepted)
        m_operationState = nextState;
    return accepted;
}

// An accepted drop is announced by onInterfaceDropped(), a refused one here. Both take the reason
// from m_failure, so it must be stored before either reads it.
void DevEngineTarget::dropInterface(bool failure)
{
    const bool accepted = m_engine->requestOperation(EngineOperation::dropInterface());
    m_failure = failure;
    if (accepted)
        m_operationState = Dropping;
    else
        emit connectionStateChanged(NotConnected, dropReason());
}

void DevEngineTarget::dropLink()
{
    dropInterface(true);
}

void DevEngineTarget::setNetworkInterface(const std::optional<DevNetworkInterface>& module)
{
    m_module = module;
}

void DevEngineTarget::onConnected()
{
    const int before = m_operationState;
    m_operationState = Idle;
    if (before == Attaching)
        emit connectionStateChanged(Connected, NoReason);
    else if (before == ConnectRequested)
        emit connectionOperationFinished(true);
}

void DevEngineTarget::onCouldNotConnect()
{
    const int before = m_operationState;
    m_operationState = Idle;
    if (before == Attaching) {
        emit connectionStateChanged(NotConnected, ConnectFailed);
    } else if (before == ConnectRequested) {
        emit connectionOperationFinished(false);
        dropInterface(false);
        m_operationState = Idle;
    }
}

// While Dropping, onInterfaceDropped() makes the announcement, so this slot stays silent. For
// example, a requested disconnect arrives with wasError false and emits
// connectionOperationFinished(true), while a loss in Idle drops the interface with the reason
// DroppedOtherwise.
void DevEngineTarget::onDisconnected(bool wasError)
{
    if (m_operationState == Dropping)
        return;
    const int before = m_operationState;
    m_operationState = Idle;
    if (before == DisconnectRequested)
        emit connectionOperationFinished(!wasError);
    else
        dropInterface(false);
}

void DevEngineTarget::onInterfaceDropped()
{
    emit connectionStateChanged(NotConnected, dropReason());
}

void DevEngineTarget::onFirmwareUploadFinished()
{
    emit connectionStateChanged(NotConnected, DroppedOnFailure);
}

// Status 1 is an echo that was written and failed; 0 (success) and 2 (not written or cut short)
// leave the link alone.
void DevEngineTarget::onEchoFinished(int status)
{
    if (status == 1)
        dropLink();
}

} // namespace Common::Communication

#include "moc_DevEngineTarget.cpp"
