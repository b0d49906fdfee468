#pragma once

#include "common/communication/commands/ILineHandler.h"
#include "common/communication/device/CommandRunner.h"
#include "common/communication/device/EngineHolder.h"
#include "common/communication/device/EngineOperation.h"
#include "common/communication/device/LinkOpener.h"
#include "common/communication/device/OperationScheduler.h"

#include <QObject>

namespace Common::Communication {

class CInterface;
class ICommandCreator;
class ICommandHandler;
class ILogger;
class IOFirmwareUploader;

// Everything done with one device goes through here as an operation, one at a
// time, executed in the engine's own thread. requestOperation() may be called
// from any thread; outcomes leave as signals.
class DeviceEngineComposed : public QObject, private ILineHandler
{
    Q_OBJECT
public:
    struct Deps
    {
        ICommandCreator& commandCreator;
        ICommandHandler& commandHandler;
        ILineHandler& lineHandler;
        IOFirmwareUploader& firmwareUploader;
        ILogger& logger;
    };

    DeviceEngineComposed(const Deps& deps, QObject* parent = nullptr);

    bool requestOperation(const EngineOperation& op);
    // From any thread: the urgent command of this id on its way is written
    // again now (a new stop pressed while its last write is unanswered).
    // False when no such command is current.
    bool repeatUrgentCommand(int commandId);
    // Gives the engine its link (in the engine's thread). A link that is
    // closed and idle is replaced; an engine whose link is open or busy keeps
    // it and refuses the new one, which then stays the caller's.
    bool setInterface(CInterface* link);
    void setTibboInbandEnabled(bool enabled);

    // The link in use; null when none is attached.
    CInterface* link() const;
    CommandEngine* commandEngine() const;
    const OperationScheduler& scheduler() const { return m_scheduler; }

signals:
    void connectedToDevice();
    void disconnectedFromDevice(bool wasFail);
    void couldNotConnectToDevice();
    void droppedInterface();
    void fwUploadFinished(int result);
    void fwUploadProgress(int percent);
    void fwUploadState(int code);
    // 0 answered, 1 failed or timed out, 2 not sent
    void echoFinished(int status);
    void settingsOperationFinished();
    void receivedSomething();
    void tibboInbandSent();
    void tibboInbandNotSent();
    void tibboInbandMessage(QByteArray msg);
    void scheduledOperation();
    // An urgent command waits for the command or echo on its way.
    void overtakeRequested();
    void repeatRequested(int commandId);

public slots:
    void onScheduledOperation();
    void onOvertake();
    void onRepeat(int commandId);
    void onTibboInbandReceived(const QByteArray& msg);
    void onInterfaceReady();
    void onInterfaceDisconnected();
    void onCommandFinished(int status);
    void onConnectedToDevice();
    void onCouldNotConnect();
    void onDisconnectedFromDevice();
    void onFirmwareUploaderFinished(int result);

private:
    // Lines no command took: an answer still owed is dropped, the rest
    // goes to the device's line handler.
    void handleLine(const QByteArray& line) override;
    bool isAwaitedEcho(const QByteArray& line) const override;
    void finishCurrentOperation();
    // Finishes only an operation that has started, so a late report of the
    // link cannot end one that has not.
    void finish();
    void startFirmwareUpload(const EngineOperation& op);
    void releaseEngine();

    ILogger* m_logger;
    ILineHandler& m_lineHandler;
    EngineHolder m_holder;
    CommandRunner m_runner;
    LinkOpener m_opener;
    IOFirmwareUploader* m_firmwareUploader;
    OperationScheduler m_scheduler;
    bool m_operationRunning = true;
};

} // namespace Common::Communication
