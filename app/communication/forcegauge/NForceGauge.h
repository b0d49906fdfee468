#pragma once

#include "app/communication/forcegauge/CommandId.h"
#include "common/communication/device/CommandRequester.h"
#include "app/communication/forcegauge/ForceGaugeCommandCreator.h"
#include "app/communication/forcegauge/ForceGaugeCommandHandler.h"
#include "app/communication/forcegauge/ForceGaugeLineHandler.h"
#include "app/communication/forcegauge/SdReadControl.h"
#include "common/communication/device/DevEngineTarget.h"
#include "common/communication/device/DeviceEngineComposed.h"
#include "common/communication/device/EchoChecker.h"
#include "common/communication/firmware/StandardFirmwareUploader.h"

#include <QByteArray>
#include <QObject>

#include <memory>

namespace Common::Communication {
class IFirmwareFileDataIterator;
class ILogger;
} // namespace Common::Communication

namespace Ryn::Communication {

// The force gauge as the program speaks to it: its command set, its samples
// and unit announcements, its echo keep-alive and its firmware upload, all
// run by one device engine. Lives in the communication thread; other threads
// reach it through commandTarget() and its signals.
class NForceGauge : public QObject
{
    Q_OBJECT
public:
    using Request = Common::Communication::DevCommandInfo<Fg::CommandId>;
    using CommandTarget = Common::Communication::ICommandRequester<Request, bool>;

    struct Timings
    {
        int echoSilenceMs = Common::Communication::EchoChecker::kSilenceMs;
        Common::Communication::StandardFirmwareUploader::Timings firmware;
    };

    explicit NForceGauge(Common::Communication::ILogger& logger, QObject* parent = nullptr);
    NForceGauge(Common::Communication::ILogger& logger, const Timings& timings,
                QObject* parent = nullptr);

    Common::Communication::DevEngineTarget* engineTarget() { return &m_engineTarget; }
    CommandTarget* commandTarget() { return &m_commandTarget; }
    // Numbers and calls off SD-file reads from any thread; its progress
    // signal comes from the communication thread.
    SdReadControl& sdReads() { return m_sdReads; }

    // Returns the echo checker's previous setting.
    bool setEchoCheckEnabled(bool on);
    // The bytes exactly as given; true when the engine queued them.
    bool sendString(const QByteArray& bytes);
    bool uploadFirmware(std::shared_ptr<Common::Communication::IFirmwareFileDataIterator> file);

    int interval() const { return m_interval; }
    QByteArray unit() const { return m_unit; }

signals:
    void unitChanged(QByteArray unit);
    void intervalRead(int interval);
    void commandFinished(int result, int command, QVariant resp);
    void measurement(int intervalMs, double value, QByteArray unit);
    void fwUploadFinished(int result);
    void fwUploadProgress(int percent);
    void fwUploadState(int code);

public slots:
    void onUnitChange(QByteArray unit);
    void onMeasurement(double value);
    void onIntervalChanged(int interval);

private:
    SdReadControl m_sdReads;
    ForceGaugeCommandCreator m_commandCreator;
    ForceGaugeCommandHandler m_commandHandler;
    ForceGaugeLineHandler m_lineHandler;
    Common::Communication::StandardFirmwareUploader m_firmwareUploader;
    Common::Communication::DeviceEngineComposed m_engine;
    Common::Communication::DevEngineTarget m_engineTarget;
    Common::Communication::EchoChecker m_echoChecker;
    Common::Communication::CommandRequester<Fg::CommandId> m_commandTarget;
    int m_interval = 0;
    QByteArray m_unit;
};

} // namespace Ryn::Communication
