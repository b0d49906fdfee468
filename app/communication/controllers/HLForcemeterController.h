#pragma once

#include "app/communication/controllers/ForcemeterStarter.h"
#include "app/communication/controllers/ForcemeterStopper.h"
#include "common/communication/device/ICheckConnection.h"
#include "common/communication/device/IDisconnectionListener.h"
#include "common/communication/device/ISendString.h"
#include "common/communication/engine/SingleRequestConnectionDeviceInfoGetter.h"
#include "common/communication/firmware/IFirmwareUploadAvailability.h"
#include "common/communication/firmware/IFirmwareUploader.h"
#include "common/communication/firmware/OfflineFirmwareUploader.h"
#include "common/shell/translation/IStateTextRequestable.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QVariant>

#include <memory>

namespace Common::Communication {
class IUniversalRequester;
}

namespace Ryn {

namespace Communication {
class NForceGauge;
}

// The force gauge as the window sees it: what it is doing, the start and
// stop of its sample stream, its SD card, its samples and interval, and each
// failure as a signal of its own. GUI thread only; the device object lives
// in the communication thread and is reached by queued signals and its
// command target.
class HLForcemeterController : public QObject,
                               public IDisconnectionListener,
                               public Common::IStateTextRequestable,
                               public Common::Communication::IFirmwareUploader,
                               public Common::Communication::IFirmwareUploadAvailability,
                               public Common::Communication::ISendString,
                               public Common::Communication::ICheckConnection
{
    Q_OBJECT
    Q_INTERFACES(IDisconnectionListener Common::IStateTextRequestable
                     Common::Communication::IFirmwareUploader
                         Common::Communication::IFirmwareUploadAvailability
                             Common::Communication::ISendString
                                 Common::Communication::ICheckConnection)
public:
    enum State : quint32 {
        None = 0,
        Ready = 1,
        Starting = 2,
        Running = 3,
        Stopping = 4,
        ReadingSdList = 5,
        ReadingSdFile = 6,
        UploadingFirmware = 7,
        // A stop went unconfirmed and no sample came since: the gauge may be
        // streaming or silent. Both a start and a stop are taken.
        StreamUnknown = 8,
    };
    static constexpr int kInfoTimeoutMs = 300;

    explicit HLForcemeterController(QObject* parent = nullptr);
    HLForcemeterController(const Communication::GaugeRequestTimings& timings,
                           QObject* parent = nullptr);
    ~HLForcemeterController() override;

    void setDevice(Communication::NForceGauge* device);

    void onDisconnected() override;
    int availability() const override;
    bool upload(const QByteArray& fileBytes,
                Common::Communication::FirmwareProgressBroker* broker) override;
    bool uploadOffline(const QByteArray& fileBytes,
                       const Common::Communication::ConnectionInfo& connection,
                       bool useBootloader,
                       Common::Communication::FirmwareProgressBroker* broker) override;
    bool sendString(const QByteArray& bytes) override;
    void setConnectionCheck(bool on) override;
    void requestStateText() override;

    // 0 or less: the interval is not checked against the link.
    void setBaudRate(int baud) { m_baudRate = baud; }
    int baudRate() const { return m_baudRate; }
    void start();
    void stop();
    bool requestSdFileList();
    bool requestSdFile(const QByteArray& name);
    // Calls off the file being read. The gauge cannot be told to stop: the
    // rest of the file is taken and dropped, and the read then ends as failed
    // (sdFileData false), leaving the gauge Ready for the next command.
    bool cancelSdFile();

    State state() const { return m_state; }
    QString stateTextNow() const;
    // A called-off SD file whose rest the gauge still sends.
    bool sdFileCalledOff() const { return m_state == ReadingSdFile && m_sdCalledOff; }
    // Why a start is not taken now: an SD card read under way; empty when
    // nothing holds it.
    QString busyText() const;
    Common::Communication::SingleRequestConnectionDeviceInfoGetter& deviceInfoGetter()
    {
        return m_deviceInfoGetter;
    }

signals:
    void intervalRead(int value);
    void baudIntervalError(int interval, int baud);
    void startError();
    void queryIntervalError();
    void stopError();
    // Samples came while the connection's opening stop was under way: they
    // belong to no run and were not taken.
    void samplesOutsideRun(int count);
    void stateText(QString text);
    void measurement(int intervalMs, double value, QByteArray unit);
    void started();
    void stopped();
    void sdFileNameEntry(QByteArray filename);
    void sdFileNameReadFinish(bool success);
    void sdFileData(bool success, QList<QByteArray> data);
    void fwUploadFinished(int result);
    void fwUploadProgress(int percent);
    void fwUploadState(int code);
    // Of the file being read; linesExpected -1 until its header gave the count.
    void sdFileProgress(int linesReceived, int linesExpected);

public slots:
    void onStarterFinished(bool success);
    void onStopperFinished(bool success);
    void forcemeterReady();
    void onDeviceStateChanged(int state);
    void onCommandFinished(int result, int command, QVariant resp);

private:
    void setState(State state);
    bool requestSd(int command, const QVariant& argument, State reading);
    void onSdReadProgress(int ticket, int linesReceived, int linesExpected);
    void beginStop();
    void onSample();
    // A stop went unconfirmed: samples that came after the in-flight ones
    // show the gauge streams on.
    bool streamsOn() const;
    // The identity read of a connection follows its opening stop.
    bool requestIdentity();
    void endOpening();
    void tellSamplesOutsideRun();

    Communication::NForceGauge* m_device = nullptr;
    Communication::GaugeRequestTimings m_timings;
    Common::Communication::SingleRequestConnectionDeviceInfoGetter m_deviceInfoGetter;
    Common::Communication::OfflineFirmwareUploader m_offlineUploader;
    Communication::ForcemeterStarter m_starter;
    ForcemeterStopper m_stopper;
    State m_state = None;
    // What a failed start returns to.
    State m_startFrom = Ready;
    int m_baudRate = 0;
    int m_sdTicket = 0;
    // The read's progress, for the texts that say how far it came.
    int m_sdLines = 0;
    int m_sdLinesExpected = -1;
    bool m_sdCalledOff = false;
    std::unique_ptr<Common::Communication::IUniversalRequester> m_identity;
    // The connection's opening stop is under way (state Stopping).
    bool m_opening = false;
    bool m_identityWanted = false;
    int m_samplesAtOpening = 0;
    QElapsedTimer m_sinceStop;
    qint64 m_lastSampleAfterStop = -1;
};

} // namespace Ryn
