/*
 * Runs a device's operations one at a time over its link. requestOperation() puts an operation
 * into the scheduler, and a queued signal brings onScheduledOperation(), which starts whichever is
 * current. Some operations end right there; connects, disconnects, written commands and firmware
 * uploads end later, when the engine or the uploader signals. finish() then advances the scheduler
 * and queues the next start. m_operationRunning separates an operation that has begun from one
 * merely made current, and an urgent command can displace the current one through onOvertake().
 */
#include "common/communication/device/DeviceEngineComposed.h"

#include "common/communication/engine/CommandEngine.h"
#include "common/communication/firmware/IOFirmwareUploader.h"
#include "common/communication/inband/TibboInbandWrapper.h"
#include "common/communication/log/ILogger.h"

#include <QDateTime>

namespace Common::Communication {

DeviceEngineComposed::DeviceEngineComposed(const Deps& deps, QObject* parent)
    : QObject(parent), m_logger(&deps.logger), m_lineHandler(deps.lineHandler),
      m_holder(
          deps.logger, *this,
          [this](TibboInbandWrapper* wrapper) {
              connect(wrapper, &TibboInbandWrapper::tibboCommandReceived, this,
                      &DeviceEngineComposed::onTibboInbandReceived, Qt::DirectConnection);
          },
          *this),
      m_runner(deps.commandCreator, deps.commandHandler, m_holder, *this), m_opener(m_holder),
      m_firmwareUploader(&deps.firmwareUploader)
{
    // Queued, so an operation starts from the event loop and never inside requestOperation()
    // itself; a caller in the same thread can record its own state before the outcome arrives.
    connect(this, &DeviceEngineComposed::scheduledOperation, this,
            &DeviceEngineComposed::onScheduledOperation, Qt::QueuedConnection);
    connect(this, &DeviceEngineComposed::overtakeRequested, this,
            &DeviceEngineComposed::onOvertake, Qt::QueuedConnection);
    connect(this, &DeviceEngineComposed::repeatRequested, this, &DeviceEngineComposed::onRepeat,
            Qt::QueuedConnection);
}

// Only MadeCurrent schedules a start here. A Queued operation waits until the scheduler advances
// to it, and an overtaking one is dealt with in onOvertake(). Any other answer is a refusal.
bool DeviceEngineComposed::requestOperation(const EngineOperation& op)
{
    switch (m_scheduler.add(op)) {
    case OperationScheduler::MadeCurrent:
        emit scheduledOperation();
        return true;
    case OperationScheduler::Queued:
        return true;
    case OperationScheduler::Overtakes:
        emit overtakeRequested();
        return true;
    default:
        return false;
    }
}

namespace {

bool isUrgentCommand(const std::optional<EngineOperation>& op, int commandId)
{
    return op && op->isUrgent() && op->request().commandId() == commandId;
}

} // namespace

// True says only that a repeat was queued. The command may end before onRepeat() runs, which is
// why the same check is made again there.
bool DeviceEngineComposed::repeatUrgentCommand(int commandId)
{
    if (!isUrgentCommand(m_scheduler.current(), commandId))
        return false;
    emit repeatRequested(commandId);
    return true;
}

void DeviceEngineComposed::onRepeat(int commandId)
{
    // Not yet written, it goes out anyway; answered meanwhile, it is over.
    if (!isUrgentCommand(m_scheduler.current(), commandId) || !m_operationRunning
        || !m_runner.isBusy())
        return;
    if (CommandEngine* engine = m_holder.engine())
        engine->writeAgain();
}

// False means the link was not taken and is left to the caller: it was null, or the present engine
// is open or has an operation current.
bool DeviceEngineComposed::setInterface(CInterface* link)
{
    if (!link)
        return false;
    if (m_holder.engine()) {
        // A link left closed by a failed open is stale: the new one replaces it.
        if (m_opener.isOpen() || m_scheduler.current())
            return false;
        m_holder.dropEngine();
        m_opener.takeClosed();
    }
    m_holder.createEngine(link);
    CommandEngine* engine = m_holder.engine();
    // These connections belong to the engine object, so they are made anew for each one. Being
    // queued, they can lag behind it: the engine may no longer be busy while onCommandFinished()
    // is still to come.
    connect(engine, &CommandEngine::interfaceReady, this, &DeviceEngineComposed::onInterfaceReady,
            Qt::QueuedConnection);
    connect(engine, &CommandEngine::interfaceDisconnected, this,
            &DeviceEngineComposed::onInterfaceDisconnected, Qt::QueuedConnection);
    connect(engine, &CommandEngine::commandFinished, this,
            &DeviceEngineComposed::onCommandFinished, Qt::QueuedConnection);
    connect(engine, &CommandEngine::receivedSomething, this,
            &DeviceEngineComposed::receivedSomething, Qt::QueuedConnection);
    return true;
}

void DeviceEngineComposed::setTibboInbandEnabled(bool enabled)
{
    m_holder.setInbandEnabled(enabled);
}

CInterface* DeviceEngineComposed::link() const
{
    return m_holder.link();
}

CommandEngine* DeviceEngineComposed::commandEngine() const
{
    return m_holder.engine();
}

// The runner sees the line first, since it may be a late reply to an earlier command; only a line
// it does not claim reaches the line handler.
void DeviceEngineComposed::handleLine(const QByteArray& line)
{
    if (!m_runner.takeIdleLine(line))
        m_lineHandler.handleLine(line);
}

bool DeviceEngineComposed::isAwaitedEcho(const QByteArray& line) const
{
    return m_runner.awaitsEcho(line);
}

void DeviceEngineComposed::finishCurrentOperation()
{
    m_operationRunning = false;
    if (m_scheduler.current() && m_scheduler.advance())
        emit scheduledOperation();
}

// Link events can come when nothing has begun. The guard keeps such an event from advancing past
// an operation that is current but not started, which would then never run.
void DeviceEngineComposed::finish()
{
    if (m_operationRunning)
        finishCurrentOperation();
}

void DeviceEngineComposed::onScheduledOperation()
{
    const std::optional<EngineOperation> current = m_scheduler.current();
    if (!current)
        return;
    const EngineOperation& op = *current;
    m_operationRunning = true;
    switch (op.kind()) {
    case EngineOperation::Connect:
        if (m_opener.open())
            return;
        // finish() precedes the signal so that a directly connected slot requesting a new
        // operation finds the scheduler already past this one.
        finish();
        emit couldNotConnectToDevice();
        return;
    case EngineOperation::Disconnect:
        if (m_opener.isOpen()) {
            m_holder.engine()->close();
            return;
        }
        finish();
        return;
    case EngineOperation::TibboInband:
        if (m_holder.sendInband(op.bytes())) {
            m_logger->sent(m_holder.wrapperDescription(), QDateTime::currentDateTime(), op.bytes());
            emit tibboInbandSent();
        } else {
            emit tibboInbandNotSent();
        }
        finish();
        return;
    case EngineOperation::Command:
    case EngineOperation::Echo: {
        const bool isEcho = op.kind() == EngineOperation::Echo;
        // A stop added after this one was made current, before this thread
        // came to write it, goes in its place: what it overtakes never
        // follows the press onto the wire.
        if (!op.isUrgent() && m_scheduler.urgentWaits()) {
            m_operationRunning = false;
            m_scheduler.advance();
            if (isEcho)
                emit echoFinished(2);
            else
                m_runner.withdraw(op.request());
            onScheduledOperation();
            return;
        }
        // Once written, the command is ended by onCommandFinished(). If it was not written there
        // is no such end to wait for, so the operation finishes here and an echo reports 2.
        if (m_runner.run(op.request(), isEcho))
            return;
        if (isEcho)
            emit echoFinished(2);
        finish();
        return;
    }
    case EngineOperation::SendBytes:
        if (m_opener.isOpen())
            m_holder.engine()->writeRaw(op.bytes());
        finish();
        return;
    case EngineOperation::DropInterface:
        if (m_holder.engine()) {
            // The abort comes first because the runner must take its command back from the engine
            // that releaseEngine() drops.
            m_runner.abort();
            releaseEngine();
        }
        finish();
        emit droppedInterface();
        return;
    case EngineOperation::FirmwareUpload:
        startFirmwareUpload(op);
        return;
    case EngineOperation::Settings:
        // The function receives nullptr when there is no engine, so it must accept that.
        if (op.settingsFunction())
            op.settingsFunction()(m_holder.engine() ? m_holder.engine()->interfaceSettings()
                                                    : nullptr);
        finish();
        emit settingsOperationFinished();
        return;
    }
    finish();
}

void DeviceEngineComposed::onOvertake()
{
    for (const EngineOperation& withdrawn : m_scheduler.takeWithdrawn()) {
        if (withdrawn.kind() == EngineOperation::Command)
            m_runner.withdraw(withdrawn.request());
    }
    const std::optional<EngineOperation> current = m_scheduler.current();
    if (!current || !current->isOvertakable())
        return;
    const bool isEcho = current->kind() == EngineOperation::Echo;
    if (!m_operationRunning || !m_runner.isBusy()) {
        // Not started yet: the run already scheduled for it takes the urgent
        // command instead, and this one never goes out.
        m_scheduler.advance();
        if (isEcho)
            emit echoFinished(2);
        else
            m_runner.withdraw(current->request());
        return;
    }
    // A command whose outcome is already on its way ends by itself, and the
    // urgent one follows at once.
    if (m_holder.engine() && !m_holder.engine()->isBusy())
        return;
    m_runner.overtake(isEcho);
    // The urgent command is written in this same slot: a reply still owed to
    // the command cut short must find it waiting, not an idle engine.
    m_operationRunning = false;
    if (m_scheduler.advance())
        onScheduledOperation();
    // Told last, so slots of echoFinished run after the urgent command has had its start.
    if (isEcho)
        emit echoFinished(2);
}

// The link moves from the engine to the uploader, while the engine object stays held until the
// upload ends. Without a link the operation ends at once with result 0.
void DeviceEngineComposed::startFirmwareUpload(const EngineOperation& op)
{
    CInterface* link = nullptr;
    if (CommandEngine* engine = m_holder.engine())
        link = engine->releaseInterface().second;
    if (!link) {
        finish();
        emit fwUploadFinished(0);
        return;
    }
    IOFirmwareUploader* uploader = m_firmwareUploader;
    uploader->setUseBootloader(true);
    uploader->setFileIterator(op.firmware());
    uploader->setInterface(link);
    uploader->setLogger(m_holder.engine()->logger());
    connect(uploader, &IOFirmwareUploader::uploadProgress, this,
            &DeviceEngineComposed::fwUploadProgress);
    connect(uploader, &IOFirmwareUploader::uploadState, this, &DeviceEngineComposed::fwUploadState);
    connect(uploader, &IOFirmwareUploader::uploadFinished, this,
            &DeviceEngineComposed::onFirmwareUploaderFinished);
    uploader->start();
}

void DeviceEngineComposed::onFirmwareUploaderFinished(int result)
{
    // The same uploader serves later uploads; connections left in place would make each of its
    // signals arrive twice the next time.
    disconnect(m_firmwareUploader, nullptr, this, nullptr);
    releaseEngine();
    finish();
    emit fwUploadFinished(result);
}

void DeviceEngineComposed::releaseEngine()
{
    m_holder.dropEngine();
    // The link is gone with its engine: nothing is open any more.
    m_opener.takeClosed();
}

void DeviceEngineComposed::onCommandFinished(int status)
{
    // Read before finish(), which may make another operation current. The next start is only
    // queued, so m_runner.finish() still deals with this command before a new one is run.
    const std::optional<EngineOperation> op = m_scheduler.current();
    finish();
    if (!op || op->kind() != EngineOperation::Echo) {
        m_runner.finish(status, false);
        return;
    }
    emit echoFinished(m_runner.finish(status, true) ? 0 : 1);
}

void DeviceEngineComposed::onInterfaceReady()
{
    m_opener.setOpened();
    onConnectedToDevice();
}

void DeviceEngineComposed::onInterfaceDisconnected()
{
    // A true takeClosed() makes this a failed connect; otherwise an open link was lost or closed.
    if (m_opener.takeClosed())
        onCouldNotConnect();
    else
        onDisconnectedFromDevice();
}

void DeviceEngineComposed::onConnectedToDevice()
{
    finish();
    emit connectedToDevice();
}

void DeviceEngineComposed::onCouldNotConnect()
{
    finish();
    emit couldNotConnectToDevice();
}

// Only a current Disconnect or DropInterface makes the closing a requested one. With a Command
// current, requested is false and the signal carries true. The operation is read before finish()
// moves the scheduler on.
void DeviceEngineComposed::onDisconnectedFromDevice()
{
    const std::optional<EngineOperation> op = m_scheduler.current();
    const bool requested = op
        && (op->kind() == EngineOperation::Disconnect
            || op->kind() == EngineOperation::DropInterface);
    finish();
    emit disconnectedFromDevice(!requested);
}

void DeviceEngineComposed::onTibboInbandReceived(const QByteArray& msg)
{
    m_logger->received(m_holder.wrapperDescription(), QDateTime::currentDateTime(), msg);
    emit tibboInbandMessage(msg);
}

} // namespace Common::Communication

#include "moc_DeviceEngineComposed.cpp"
