#pragma once

#include "app/communication/codec/LastStandInfoGetter.h"
#include "app/communication/codec/StandInfo.h"
#include "app/communication/codec/UnitSystem.h"
#include "app/communication/controllers/CrossheadMotion.h"
#include "app/communication/controllers/ManualStream.h"
#include "app/communication/controllers/StandConnectionOpening.h"
#include "app/communication/controllers/StandFirmwareStart.h"
#include "app/communication/controllers/StandProfiles.h"
#include "app/communication/controllers/StandRunControl.h"
#include "app/communication/stand/StandResult.h"
#include "app/communication/tasks/Configurator.h"
#include "app/communication/tasks/GenericRequest.h"
#include "app/communication/tasks/ManualStarter.h"
#include "app/communication/tasks/RequestTask.h"
#include "common/communication/device/ICheckConnection.h"
#include "common/communication/device/IDisconnectionListener.h"
#include "common/communication/device/ISendString.h"
#include "common/communication/engine/SingleRequestConnectionDeviceInfoGetter.h"
#include "common/communication/firmware/IFirmwareUploadAvailability.h"
#include "common/communication/firmware/IFirmwareUploader.h"
#include "common/communication/firmware/OfflineFirmwareUploader.h"
#include "common/shell/translation/IStateTextRequestable.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <array>

namespace Ryn {
class ITaskManager;
namespace Communication {
class NStand;
}
} // namespace Ryn

namespace Ryn::Stand {

// The stand as the window sees it: what it is doing, each user request
// turned into queued stand tasks, their failures as error(), the profile ids
// and the profiles read from the stand. GUI thread only; the device object
// lives in the communication thread and is reached by queued signals.
class HLStandController : public QObject,
                          public IDisconnectionListener,
                          public Common::IStateTextRequestable,
                          public Common::Communication::IFirmwareUploader,
                          public Common::Communication::IFirmwareUploadAvailability,
                          public Common::Communication::ISendString,
                          public Common::Communication::ICheckConnection,
                          private IStandRunOwner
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
        LoadingAppInfo = 2,
        LoadingProfile = 3,
        UploadingProfile = 4,
        ProfileMode = 5,
        ManualMode = 6,
        ForceStopping = 7,
        UploadingFirmware = 8,
    };
    enum RunState : quint32 { Idle = 0, Starting, Running, Stopping, Paused, Resetting };
    enum TransmissionState : quint32 {
        TransmissionIdle = 0,
        StartingTransmission,
        Listening,
        StoppingTransmission,
    };
    enum ErrorCode : qint32 {
        IntervalError = 11,
        ResetError = 13,
        StopError = 14,
        ForceStopError = 15,
        PositionError = 16,
        StopSendingError = 19,
    };
    // What ended, as operationEnded() tells this program's own listeners.
    enum class Operation : quint32 {
        // The link: first thing on a disconnection, while what the stand was
        // doing can still be read. Always Dropped.
        Link = 0,
        // A reset; comes before the ready() it may bring. Only Confirmed
        // ended a paused run for certain.
        Reset,
        // The manual mode's stream did not start (told by error() before);
        // the ready() it brings comes after. Always Refused: the starter
        // tells no more.
        ManualStart,
        // The crosshead is known at rest: a stop confirmed, a run's end, a
        // target reached. Always Confirmed.
        Motion,
        // A manual target the controller did not send (not in manual mode,
        // a force stop on its way): the stand keeps whatever it had. Always
        // Dropped, at once.
        Target,
    };
    Q_ENUM(Operation)
    enum Outcome : quint32 { Confirmed = 0, Refused, Unanswered, Dropped };
    Q_ENUM(Outcome)
    static constexpr int kCachedProfilesPerApp = StandProfiles::kCachedProfilesPerApp;
    static constexpr int kInfoTimeoutMs = 300;
    struct Timings
    {
        // The identity read of each connection; no resend.
        int infoTimeoutMs = kInfoTimeoutMs;
    };

    explicit HLStandController(ITaskManager& taskManager, QObject* parent = nullptr);
    HLStandController(ITaskManager& taskManager, const Timings& timings,
                      QObject* parent = nullptr);
    ~HLStandController() override;

    void setDevice(Communication::NStand* device);

    void onDisconnected() override;
    int availability() const override;
    bool upload(const QByteArray& fileBytes,
                Common::Communication::FirmwareProgressBroker* broker) override;
    bool uploadOffline(const QByteArray& fileBytes,
                       const Common::Communication::ConnectionInfo& connection,
                       bool useBootloader,
                       Common::Communication::FirmwareProgressBroker* broker) override;
    bool cancelUpload() override;
    bool sendString(const QByteArray& bytes) override;
    void setConnectionCheck(bool on) override;
    void requestStateText() override;

    void start(App app, int profile, quint32 interval) { m_runs.start(app, profile, interval); }
    void stop()
    {
        if (!m_runs.stop())
            forceStop();
    }
    void forceStop();
    void reset(App app, int profile) { m_runs.reset(app, profile); }
    void findHomePosition();
    void startManual(quint32 interval);
    void stopManual();
    void setSendingInterval(quint32 interval, bool flag);
    void setPositionAndSpeed(double position, double speed);
    void loadAppInfo(App app);
    void loadProfile(App app, int profile);
    void uploadProfile(int profile, const IAppModelUnion& model);

    State state() const { return m_state; }
    RunState runState() const { return RunState(m_runs.runState()); }
    TransmissionState transmissionState() const { return m_transmission; }
    // Ready, and the stand may still send a stream it was not asked for
    // (it refused to end it at the connection, or when asked since): a run
    // or a reset ends it first.
    bool streamLeftOn() const
    {
        return m_state == Ready && ManualStream::leftOn(m_stream.phase());
    }
    bool isPaused() const { return runState() == Paused; }
    App runningApp() const { return m_runs.run().app(); }
    // A start of this program and profile continues the paused run. So
    // does one pressed again while the start that goes on with it is under
    // way: the stand still holds that run, and the press is the same run.
    bool resumes(App app, int profile) const { return m_runs.run().resumes(app, profile); }
    // The stand may hold a paused run, which a program start would go on
    // with: one paused here or being resumed, or one not ruled out since the
    // connection (a stand left running is paused by the opening stop) or
    // since manual mode followed a pause. Only a reset ends it for certain.
    bool mayHoldPausedRun() const { return m_runs.run().mayHoldPausedRun(); }
    // A manual target went out that the stand is not known to have reached,
    // and no stop has been confirmed since: the crosshead may be moving.
    bool mayBeMoving() const override { return m_motion.mayMove(); }
    // A Stop() goes out beside the controller (the one before the link is
    // let go): what the user was about to send is void, as at a force stop.
    void stopSentOutside() { emit forceStopRequested(); }
    // A Stop() sent beside the controller was confirmed: a target or homing
    // in progress has halted, and a running program is paused as a stop of
    // it would have paused it. What was asked after that stop goes out
    // behind it and is not halted.
    void confirmStoppedOutside();
    // That Stop() ended unconfirmed: a reset it overtook is over, the run
    // it was to end goes on as the stand may hold it.
    void stopOutsideUnconfirmed() { m_runs.stopOutsideUnconfirmed(); }
    bool profileExists(App app, int profile) const;
    AppModelUnion cachedProfile(App app, int profile) const;
    bool hasProfileIds(App app) const;
    QStringList profileIds(App app) const;
    IStandInfoGetter& standInfoGetter() { return m_lastStandInfo; }
    Common::Communication::SingleRequestConnectionDeviceInfoGetter& deviceInfoGetter()
    {
        return m_deviceInfoGetter;
    }
    QString stateTextNow() const;

signals:
    void ready();
    void runningStateChanged(bool running);
    void error(QVariant err);
    void stateText(QString text);
    void peakResultReceived(Ryn::Communication::Stand::StandResult r);
    void resultReceived(Ryn::Communication::Stand::StandResult r);
    void intervalSet(int interval);
    // An interval change that ended unanswered or was dropped: no answer
    // will come, and what waited for it is free again.
    void intervalNotSet();
    void unitSystemChanged(UnitSystem us);
    void connected();
    // The connection's opening stop was never answered; comes before ready().
    void stopNotConfirmed();
    void disconnected();
    // A force stop was asked for (the tab's or the menu's): what the user was
    // about to send is void.
    void forceStopRequested();
    // The stand was sent somewhere of its own (home, a program's run or
    // reset): a manual target it had is void.
    void sentElsewhere();
    // Which operation ended and how (see Operation for when each comes).
    void operationEnded(Ryn::Stand::HLStandController::Operation op,
                        Ryn::Stand::HLStandController::Outcome outcome);

public slots:
    void onConfiguratorFinished(Ryn::Communication::Configurator::Operation op, bool success,
                                QVariant err);
    void onDeviceReady();

private slots:
    void onManualStartFinished(bool success, const QVariant& err);
    void onStopSendingFinished(bool success);
    void onConnectionStateChanged(int state);
    void onStandInfoReceived(Ryn::StandInfo info);
    // A target the stand refused after a stop had cut it short, or a refusal
    // no command took after a stop overtook the target.
    void onLateRefusal(int command, int errorType);

private:
    // The two settings the user may change again while the last change is
    // still awaiting its answer have a twin each: a request on its way is
    // never rebuilt, or its answer would not be taken and the queue would
    // wait for it forever.
    enum Job { FindHomePos, SetSendingConfig, StopSending, SetPosition, SetSendingConfigTwin,
               SetPositionTwin, JobCount };

    void setState(State state);
    void setTransmission(TransmissionState state);
    // What an operation that ends during a force stop leaves is where the
    // force stop returns to; otherwise it is the state at once.
    void settle(State state) { m_runs.settle(state); }
    void settleReady() { m_runs.settleReady(); }
    // A force stop is on its way, asked from (or returning to) the state.
    bool forcedFrom(State state) const { return m_runs.forcedFrom(state); }
    // What the runs, stops and resets need of the controller.
    quint32 standState() const override { return m_state; }
    void setStandState(quint32 state) override { setState(State(state)); }
    void showState() override { emit stateText(stateTextNow()); }
    void resumeManualMode() override
    {
        setState(ManualMode);
        onStream(ManualStream::Event::ForceStopEnded);
    }
    bool readBackOwed() const override { return m_profiles.readBackOwed(); }
    void readBack() override
    {
        m_state = Ready;
        m_profiles.readBack();
    }
    // Steps the motion's phase and carries out its row's actions.
    void onMotion(CrossheadMotion::Event event) override;
    // Steps the stream's phase, shows its transmission state and carries
    // out its row's actions.
    void onStream(ManualStream::Event event);
    void onResult(const Communication::Stand::StandResult& result);
    void queue(Job job);
    // A failure that is only a stop's dropping of the task.
    static bool droppedForStop(const Communication::Stand::ExecStatus& status);
    // The job, or its twin when the job's request is on its way.
    Job notInFlight(Job job) const;
    void onIntervalSetFinished(bool success, Job job);
    void onSetPosSpeedFinished(bool success, Job job);
    void emitError(qint32 code, Job failed);
    // A profile operation begins: the stand is busy with it.
    void onProfilesBegan(StandProfiles::Phase phase);

    Communication::NStand* m_device = nullptr;
    Timings m_timings;
    // Before the getter, which reads the identity through it.
    StandConnectionOpening m_opening;
    Common::Communication::SingleRequestConnectionDeviceInfoGetter m_deviceInfoGetter;
    LastStandInfoGetter m_lastStandInfo;
    Common::Communication::OfflineFirmwareUploader m_offlineUploader;
    State m_state = None;
    StandFirmwareStart m_firmwareStart;
    TransmissionState m_transmission = TransmissionIdle;
    // What m_transmission shows, with the doubt and the stop owed.
    ManualStream m_stream;
    CrossheadMotion m_motion;
    // The newest manual target.
    double m_target = 0.0;
    // The target each SetPosition request carries.
    std::array<double, JobCount> m_targets{};
    ITaskManager& m_taskManager;
    StandProfiles m_profiles;
    // The program's runs, the stops and the resets.
    StandRunControl m_runs;
    Communication::ManualStarter m_manualStarter;
    std::array<Communication::Stand::GenericRequest, JobCount> m_requests;
    std::array<RequestTask, JobCount> m_tasks;
};

// The runs, stops and resets read and set these values as their own.
inline constexpr bool sameValue(qint64 mine, qint64 theirs)
{
    return mine == theirs;
}
static_assert(sameValue(HLStandController::None, IStandRunOwner::None)
              && sameValue(HLStandController::Ready, IStandRunOwner::Ready)
              && sameValue(HLStandController::ProfileMode, IStandRunOwner::ProfileMode)
              && sameValue(HLStandController::ManualMode, IStandRunOwner::ManualMode)
              && sameValue(HLStandController::ForceStopping, IStandRunOwner::ForceStopping)
              && sameValue(HLStandController::UploadingFirmware, IStandRunOwner::UploadingFirmware)
              && sameValue(HLStandController::Resetting, IStandRunOwner::Resetting)
              && sameValue(HLStandController::Paused, IStandRunOwner::Paused)
              && sameValue(HLStandController::Stopping, IStandRunOwner::Stopping)
              && sameValue(HLStandController::Starting, IStandRunOwner::Starting)
              && sameValue(HLStandController::Running, IStandRunOwner::Running)
              && sameValue(HLStandController::Idle, IStandRunOwner::Idle)
              && sameValue(HLStandController::Confirmed, IStandRunOwner::Confirmed)
              && sameValue(HLStandController::Refused, IStandRunOwner::Refused)
              && sameValue(HLStandController::Unanswered, IStandRunOwner::Unanswered)
              && sameValue(HLStandController::Dropped, IStandRunOwner::Dropped)
              && sameValue(HLStandController::ResetError, IStandRunOwner::ResetError)
              && sameValue(HLStandController::StopError, IStandRunOwner::StopError)
              && sameValue(HLStandController::ForceStopError, IStandRunOwner::ForceStopError));

} // namespace Ryn::Stand
