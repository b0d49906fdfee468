#pragma once

#include "app/communication/codec/StandInfo.h"
#include "app/communication/codec/UnitSystem.h"
#include "app/communication/firmware/StandFirmwareUploader.h"
#include "app/communication/stand/StandCommandCreator.h"
#include "app/communication/stand/StandCommandHandler.h"
#include "app/communication/stand/StandCommandRequester.h"
#include "app/communication/stand/StandLineHandler.h"
#include "app/communication/stand/StandResult.h"
#include "common/communication/device/DevEngineTarget.h"
#include "common/communication/device/DeviceEngineComposed.h"
#include "common/communication/device/EchoChecker.h"

#include <QByteArray>
#include <QObject>
#include <QVariant>

#include <memory>
#include <optional>

namespace Common::Communication {
class IFirmwareFileDataIterator;
class ILogger;
} // namespace Common::Communication

namespace Ryn::Communication {

// The stand as the program speaks to it: its command set, its result lines,
// its echo keep-alive and its firmware transfer, all run by one device
// engine. Lives in the communication thread; other threads reach it through
// commandTarget(), sendString(), uploadFirmware(), setEchoCheckEnabled() and
// its signals.
class NStand : public QObject
{
    Q_OBJECT
public:
    using Request = StandCommandRequester::Request;
    using CommandTarget = Common::Communication::ICommandRequester<Request, bool>;
    // lateRefusal's command for a refusal no command took.
    static constexpr int kStrayCommand = -1;

    struct Timings
    {
        int echoSilenceMs = Common::Communication::EchoChecker::kSilenceMs;
        StandFirmwareUploader::Timings firmware;
        // Empty: the command engine's reply time and resends (the echo's too).
        std::optional<int> replyTimeoutMs;
        std::optional<int> resends;
    };

    explicit NStand(Common::Communication::ILogger& logger, QObject* parent = nullptr);
    NStand(Common::Communication::ILogger& logger, const Timings& timings,
           QObject* parent = nullptr);

    Common::Communication::DevEngineTarget* engineTarget() { return &m_engineTarget; }
    CommandTarget* commandTarget() { return &m_commandRequester; }

    // From any thread: the command of this id on its way as a stop is
    // written again now; false when it is not on its way.
    bool repeatUrgentCommand(Stand::CommandId id)
    {
        return m_engine.repeatUrgentCommand(static_cast<int>(id));
    }
    // The bytes exactly as given; true when the engine queued them.
    bool sendString(const QByteArray& bytes);
    bool uploadFirmware(std::shared_ptr<Common::Communication::IFirmwareFileDataIterator> file);
    // From any thread: the upload gives up while it still waits for the
    // user to start the update on the stand (see StandFirmwareUploader).
    bool cancelFirmwareUpload() { return m_firmwareUploader.requestCancel(); }
    // Returns the previous setting.
    bool setEchoCheckEnabled(bool on);

    UnitSystem lastUnitSystem() const { return m_lastUnitSystem; }

signals:
    void commandFinished(int result, int command, QVariant response);
    void resultReceived(Ryn::Communication::Stand::StandResult result);
    void testEndPeak(Ryn::Communication::Stand::StandResult result);
    void testEnd();
    void unitSystemChanged(UnitSystem us);
    void standInfoReceived(Ryn::StandInfo info);
    // A command already ended (cut short by a stop, or timed out) was
    // refused by its late answer; `errorType` an ErrorMessages::Type. Told
    // after the outcome of the command that took the answer. `command` is
    // kStrayCommand for a refusal no command took, which does not say whose
    // it is.
    void lateRefusal(int command, int errorType);
    void fwUploadFinished(int result);
    void fwUploadProgress(int percent);
    void fwUploadState(int code);

public slots:
    void onResultReceived(Ryn::Communication::Stand::StandResult result, UnitSystem us);

private:
    // Results before the first line in other units are taken as metric.
    UnitSystem m_lastUnitSystem = UnitSystem::Metric;
    StandLineHandler m_lineHandler;
    StandCommandCreator m_commandCreator;
    StandCommandHandler m_commandHandler;
    StandFirmwareUploader m_firmwareUploader;
    Common::Communication::DeviceEngineComposed m_engine;
    Common::Communication::DevEngineTarget m_engineTarget;
    Common::Communication::EchoChecker m_echoChecker;
    StandCommandRequester m_commandRequester;
};

} // namespace Ryn::Communication
