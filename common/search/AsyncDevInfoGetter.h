#pragma once

#include "common/communication/records/ConnectionInfo.h"
#include "common/communication/records/DeviceInfo.h"

#include <QObject>
#include <QPointer>

class QTimer;

namespace Common::Communication {

class AbstractSearchUtils;
class ISearchUtilsCreator;

// One probe attempt: connect, check presence, stop continuous sending, check
// the echo, wait, read the device information, wait, disconnect. Reports
// finished(success) once, always after the probe has disconnected.
class AsyncDevInfoGetter : public QObject
{
    Q_OBJECT
public:
    static constexpr int kBeforeReadInfoMs = 700;
    static constexpr int kDeferredSuccessMs = 1000;

    struct Timings
    {
        // After the echo, before the information request.
        int beforeReadInfoMs = kBeforeReadInfoMs;
        // After the information arrived, before the device counts as found.
        int deferredSuccessMs = kDeferredSuccessMs;
    };

    enum Step : int {
        Connecting = 0,
        PresenceSent = 2,
        StopSendingSent = 3,
        EchoSent = 4,
        WaitingBeforeReadInfo = 5,
        ReadInfoSent = 6,
        Done = 7,
    };

    enum Reason : int {
        NoReason = -1,
        StopSendingFailed = 0,
        ReadInfoFailed = 1,
        NoAnswer = 2,
        ConnectionFailed = 3,
        RequestRefused = 4,
        // The factory made no probe for the device type.
        NoProbe = 5,
    };

    AsyncDevInfoGetter(ISearchUtilsCreator& creator, int deviceType,
                       const ConnectionInfo& connection, QObject* parent = nullptr);
    AsyncDevInfoGetter(ISearchUtilsCreator& creator, int deviceType,
                       const ConnectionInfo& connection, const Timings& timings,
                       QObject* parent = nullptr);

    void start();

    int errorCode() const { return m_reason; }
    // The probe's description; empty when no probe was made.
    QString description() const { return m_description; }
    DeviceInfo deviceInfo() const { return m_deviceInfo; }
    ConnectionInfo connectionInfo() const { return m_connection; }
    int step() const { return m_step; }

signals:
    void finished(bool success);

public slots:
    void onDeferredSuccessTimer();
    void onBeforeReadInfoTimer();
    void onDisconnectionFinished();
    void onReadInfoFinished(bool success);
    void onCheckPresenceFinished(bool success);
    void onCheckEchoFinished(bool success);
    void onStopSendingFinished(bool success);
    void onConnectionFinished(bool success);

private:
    void sendPresenceCheck();
    void sendStopSendingCommand();
    void sendEcho();
    void sendReadInfo();
    void sendStep(Step step, bool (AbstractSearchUtils::*request)());
    void fail(Reason reason);

    ISearchUtilsCreator& m_creator;
    int m_deviceType;
    ConnectionInfo m_connection;
    QPointer<AbstractSearchUtils> m_probe;
    QString m_description;
    int m_step = Connecting;
    DeviceInfo m_deviceInfo;
    QTimer* m_deferredSuccessTimer;
    QTimer* m_beforeReadInfoTimer;
    int m_reason = NoReason;
    bool m_success = false;
};

} // namespace Common::Communication
