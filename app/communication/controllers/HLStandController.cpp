#include "app/communication/controllers/HLStandController.h"

#include "app/communication/firmware/StandFirmwareFileDataIterator.h"
#include "app/communication/firmware/StandFirmwareUploaderFactory.h"
#include "app/communication/stand/ErrorMessages.h"
#include "app/communication/stand/NStand.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/ITaskManager.h"
#include "app/communication/tasks/RequestBuilders.h"
#include "common/communication/firmware/FirmwareProgressBroker.h"
#include "common/communication/records/ConnectionInfo.h"

#include <cmath>
#include <memory>
#include <utility>

namespace Ryn::Stand {

using Communication::Configurator;
using Communication::NStand;
using Communication::Stand::ExecError;
using Communication::Stand::ExecStatus;
namespace Builders = Communication::Stand;

HLStandController::HLStandController(ITaskManager& taskManager, QObject* parent)
    : HLStandController(taskManager, Timings{}, parent)
{
}

HLStandController::HLStandController(ITaskManager& taskManager, const Timings& timings,
                                     QObject* parent)
    : QObject(parent),
      m_timings(timings),
      m_firmwareStart(taskManager),
      m_taskManager(taskManager),
      m_profiles({taskManager, m_lastStandInfo}),
      m_runs(taskManager, *this)
{
    qRegisterMetaType<Operation>("Ryn::Stand::HLStandController::Operation");
    qRegisterMetaType<Outcome>("Ryn::Stand::HLStandController::Outcome");
    for (int job = 0; job < JobCount; ++job)
        m_tasks[job].setRequest(&m_requests[job]);
    // A stream's end gives way to a stop: a stop waits for nothing but
    // itself, and the stream's end follows it again.

    connect(&m_profiles, &StandProfiles::began, this, &HLStandController::onProfilesBegan);
    // Its ready() comes once a stop under way has ended.
    connect(&m_profiles, &StandProfiles::ended, this, &HLStandController::settleReady);
    connect(&m_profiles, &StandProfiles::failed, this, &HLStandController::error);
    connect(&m_runs, &StandRunControl::ready, this, &HLStandController::ready);
    connect(&m_runs, &StandRunControl::runningStateChanged, this,
            &HLStandController::runningStateChanged);
    connect(&m_runs, &StandRunControl::error, this, &HLStandController::error);
    connect(&m_runs, &StandRunControl::intervalSet, this, &HLStandController::intervalSet);
    connect(&m_runs, &StandRunControl::sentElsewhere, this, &HLStandController::sentElsewhere);
    connect(&m_runs, &StandRunControl::forceStopRequested, this,
            &HLStandController::forceStopRequested);
    connect(&m_runs, &StandRunControl::resetEnded, this,
            [this](quint32 outcome) { emit operationEnded(Operation::Reset, Outcome(outcome)); });
    connect(&m_manualStarter, &IOTask::finished, this, &HLStandController::onManualStartFinished);
    connect(&m_tasks[StopSending], &IOTask::finished, this,
            &HLStandController::onStopSendingFinished);
    for (Job job : {SetSendingConfig, SetSendingConfigTwin})
        connect(&m_tasks[job], &IOTask::finished, this,
                [this, job](bool success) { onIntervalSetFinished(success, job); });
    for (Job job : {SetPosition, SetPositionTwin})
        connect(&m_tasks[job], &IOTask::finished, this,
                [this, job](bool success) { onSetPosSpeedFinished(success, job); });
    connect(&m_opening, &StandConnectionOpening::stopUnanswered, this,
            &HLStandController::stopNotConfirmed);
    connect(&m_opening, &StandConnectionOpening::opened, this, &HLStandController::onDeviceReady);
    // The stop before a firmware transfer is told as a force stop's; the
    // stand it confirmed is at rest. One refused or unanswered leaves a
    // crosshead that may move, whatever the page knew: the stop went out
    // for what its own panel may have started.
    connect(&m_firmwareStart, &StandFirmwareStart::stopNotConfirmed, this,
            [this](const QVariant& err) {
                onMotion(CrossheadMotion::Event::FirmwareStopUnconfirmed);
                emit error(err);
            });
    connect(&m_firmwareStart, &StandFirmwareStart::transferStarted, this,
            [this] { onMotion(CrossheadMotion::Event::TransferStarted); });
    connect(&m_firmwareStart, &StandFirmwareStart::notStarted, this, [this] {
        if (m_state == UploadingFirmware)
            setState(Ready);
    });
}

HLStandController::~HLStandController()
{
    // The queue outlives the controller: a task of ours it still holds would
    // be started as its neighbour dies, over requests already gone.
    m_taskManager.clear();
}

void HLStandController::setDevice(NStand* device)
{
    m_device = device;
    m_profiles.setDevice(device);
    m_runs.setDevice(device);
    m_manualStarter.setDevice(device);
    m_firmwareStart.setDevice(device);
    for (auto& request : m_requests)
        request.setTarget(device);

    connect(device->engineTarget(), &Common::Communication::AbstractTarget::connectionStateChanged,
            this, [this](int state, int) { onConnectionStateChanged(state); });
    connect(device, &NStand::resultReceived, this, &HLStandController::onResult);
    connect(device, &NStand::resultReceived, this, &HLStandController::resultReceived);
    connect(device, &NStand::testEnd, &m_runs, &StandRunControl::onTestEnd);
    connect(device, &NStand::testEndPeak, this, &HLStandController::peakResultReceived);
    connect(device, &NStand::testEndPeak, &m_runs, &StandRunControl::onTestEnd);
    connect(device, &NStand::unitSystemChanged, this, &HLStandController::unitSystemChanged);
    connect(device, &NStand::standInfoReceived, this, &HLStandController::onStandInfoReceived);
    connect(device, &NStand::lateRefusal, this, &HLStandController::onLateRefusal);

    m_opening.setTarget(device->commandTarget(),
                        NStand::Request(Communication::Stand::CommandId::GetInfo, QVariant(),
                                        m_timings.infoTimeoutMs, 0));
    m_deviceInfoGetter.setCommand(m_opening.createIdentityRequester());
    // First: the stand is ready before the identity read's outcome is told.
    connect(device, &NStand::commandFinished, &m_opening,
            &StandConnectionOpening::onCommandFinished);
    connect(device, &NStand::commandFinished, &m_deviceInfoGetter,
            &Common::Communication::SingleRequestConnectionDeviceInfoGetter::onCommandFinished);
}

// ---- interface operations

void HLStandController::onDisconnected()
{
    emit operationEnded(Operation::Link, Dropped);
    m_opening.cancel();
    m_firmwareStart.reset();
    // Its reply will not come; left waiting, no later connection is read.
    m_deviceInfoGetter.cancel();
    m_taskManager.clear();
    m_profiles.linkLost();
    // A starter left running would finish after the link is gone and bring
    // back Ready with no stand.
    m_runs.cancel();
    m_manualStarter.cancel();
    for (Job job : {SetSendingConfig, StopSending, SetPosition, SetSendingConfigTwin,
                    SetPositionTwin})
        m_tasks[job].cancel();
    setState(None);
    m_runs.disconnected();
    onStream(ManualStream::Event::Disconnected);
    onMotion(CrossheadMotion::Event::Disconnected);
    emit runningStateChanged(false);
    emit disconnected();
}

int HLStandController::availability() const
{
    if (m_state == None)
        return OfflineOnly;
    // The transfer holds the link for as long as it waits for the user:
    // a stand that may move is not offered to it.
    return m_state == Ready && !mayBeMoving() ? IFirmwareUploadAvailability::Ready : Busy;
}

bool HLStandController::upload(const QByteArray& fileBytes,
                               Common::Communication::FirmwareProgressBroker* broker)
{
    // As the page offers it: a crosshead that may move is stopped by the
    // user first, not by a transfer that then waits for the user.
    if (availability() != IFirmwareUploadAvailability::Ready || !m_device)
        return false;
    auto file = std::make_shared<StandFirmwareFileDataIterator>(fileBytes);
    // Without a line to write the uploader can only fail, and the link
    // would be dropped for nothing.
    if (file->isEmpty())
        return false;
    setState(UploadingFirmware);
    if (broker) {
        // Unique: the same receiver over several uploads hears each end once.
        using Broker = Common::Communication::FirmwareProgressBroker;
        connect(m_device, &NStand::fwUploadFinished, broker, &Broker::onFinish,
                Qt::UniqueConnection);
        connect(m_device, &NStand::fwUploadProgress, broker, &Broker::onProgress,
                Qt::UniqueConnection);
        connect(m_device, &NStand::fwUploadState, broker, &Broker::onStateChange,
                Qt::UniqueConnection);
    }
    // The stand may move whatever the page last knew (its own panel, a
    // homing or a return under way): it is stopped before the link goes.
    m_firmwareStart.begin(std::move(file), broker);
    return true;
}

bool HLStandController::cancelUpload()
{
    if (m_state == UploadingFirmware)
        return m_firmwareStart.cancel();
    return m_state == None && m_offlineUploader.cancel();
}

bool HLStandController::uploadOffline(const QByteArray& fileBytes,
                                      const Common::Communication::ConnectionInfo& connection,
                                      bool useBootloader,
                                      Common::Communication::FirmwareProgressBroker* broker)
{
    if (m_state != None || !connection.hasSerial())
        return false;
    auto file = std::make_shared<StandFirmwareFileDataIterator>(fileBytes);
    Communication::StandFirmwareUploaderFactory factory;
    return m_offlineUploader.startUpload(file, factory, connection, useBootloader, broker);
}

bool HLStandController::sendString(const QByteArray& bytes)
{
    return m_device && m_device->sendString(bytes);
}

void HLStandController::setConnectionCheck(bool on)
{
    if (m_device)
        m_device->setEchoCheckEnabled(on);
}

void HLStandController::requestStateText()
{
    emit stateText(stateTextNow());
}

// ---- operations

void HLStandController::forceStop()
{
    // Before the transfer a stop is on its way already, and the upload
    // gives up; during it the stand was stopped before the link went.
    if (m_state == UploadingFirmware)
        m_firmwareStart.cancel();
    else
        m_runs.forceStop();
}

void HLStandController::confirmStoppedOutside()
{
    // The stop dropped every target and homing queued or on its way when it
    // was sent: one the queue still holds was asked after it, and the
    // crosshead moves again once it goes out.
    const bool motionBehind = m_taskManager.holds(&m_tasks[FindHomePos])
        || m_taskManager.holds(&m_tasks[SetPosition])
        || m_taskManager.holds(&m_tasks[SetPositionTwin]);
    if (!motionBehind)
        onMotion(CrossheadMotion::Event::StoppedOutside);
    m_runs.confirmStoppedOutside();
}

void HLStandController::findHomePosition()
{
    if (m_state != Ready && !(m_state == ManualMode && m_transmission == Listening))
        return;
    // The same command already on its way is enough.
    if (m_requests[FindHomePos].isPending())
        return;
    Builders::prepareFindHomePos(m_requests[FindHomePos]);
    queue(FindHomePos);
    // Homing moves the crosshead long after the stand's answer; no result
    // tells where it ends.
    onMotion(CrossheadMotion::Event::Homing);
    emit sentElsewhere();
}

void HLStandController::startManual(quint32 interval)
{
    // A stream left in doubt is asked for again, also behind a stop on its way.
    const bool manual =
        m_state == ManualMode || forcedFrom(ManualMode);
    const bool doubted = manual && m_stream.doubted();
    if (!doubted && m_state != Ready) {
        // The manual page shown while a force stop is on its way asks
        // again at the ready() that stop then owes.
        m_runs.heldBack();
        return;
    }
    if (!doubted) {
        m_state = ManualMode;
        // The stand's paused run may outlast the manual mode.
        m_runs.manualAsked();
    }
    m_manualStarter.renew(interval);
    onStream(ManualStream::Event::StartAsked);
}

void HLStandController::stopManual()
{
    const bool forced = forcedFrom(ManualMode);
    if (m_state != ManualMode && !forced && !streamLeftOn())
        return;
    // Before its StartSending() the start is given up instead.
    if (m_stream.starting() && !m_manualStarter.startSent())
        onStream(ManualStream::Event::StopAskedBeforeStartSent);
    else
        onStream(forced ? ManualStream::Event::StopAskedDuringForceStop
                        : ManualStream::Event::StopAsked);
}

void HLStandController::setSendingInterval(quint32 interval, bool flag)
{
    if (m_state != ManualMode || m_transmission != Listening)
        return;
    const Job job = notInFlight(SetSendingConfig);
    Builders::prepareSetSendingConfig(m_requests[job], interval, flag);
    queue(job);
}

void HLStandController::setPositionAndSpeed(double position, double speed)
{
    if (m_state != ManualMode) {
        emit operationEnded(Operation::Target, Dropped);
        return;
    }
    // A target not yet sent is replaced by the newer one; one on its way is
    // followed by it.
    const Job job = notInFlight(SetPosition);
    Builders::prepareSetPosition(m_requests[job], position, speed);
    queue(job);
    m_targets[job] = position;
    m_target = position;
    onMotion(CrossheadMotion::Event::TargetSent);
}

void HLStandController::loadAppInfo(App app)
{
    if (m_state == Ready)
        m_profiles.loadAppInfo(app);
    else
        m_runs.heldBack();
}

void HLStandController::loadProfile(App app, int profile)
{
    if (m_state == Ready)
        m_profiles.loadProfile(app, profile);
    else
        m_runs.heldBack();
}

void HLStandController::uploadProfile(int profile, const IAppModelUnion& model)
{
    if (m_state == Ready)
        m_profiles.uploadProfile(profile, model);
    else
        m_runs.heldBack();
}

bool HLStandController::profileExists(App app, int profile) const
{
    return m_profiles.profileExists(app, profile);
}

AppModelUnion HLStandController::cachedProfile(App app, int profile) const
{
    return m_profiles.cachedProfile(app, profile);
}

bool HLStandController::hasProfileIds(App app) const
{
    return m_profiles.hasProfileIds(app);
}

QStringList HLStandController::profileIds(App app) const
{
    return m_profiles.profileIds(app);
}

// ---- completion handlers

void HLStandController::onConfiguratorFinished(Configurator::Operation op, bool success,
                                               QVariant err)
{
    m_profiles.onConfiguratorFinished(op, success, err);
}

void HLStandController::onDeviceReady()
{
    m_runs.connected();
    // A stand that did not confirm the opening's stop may be moving still:
    // the page says so, and every stop button sends Stop().
    if (!m_opening.stopConfirmed())
        onMotion(CrossheadMotion::Event::ConnectedUnstopped);
    // A stand found streaming that would not end its stream streams on.
    if (m_opening.streamEndRefused())
        onStream(ManualStream::Event::OpeningEndRefused);
    emit connected();
    setState(Ready);
    emit ready();
}

void HLStandController::onManualStartFinished(bool success, const QVariant& err)
{
    const bool forced = forcedFrom(ManualMode);
    if ((m_state != ManualMode && !forced) || !m_stream.starting())
        return;
    if (success) {
        onStream(forced ? ManualStream::Event::StartConfirmedDuringForceStop
                        : ManualStream::Event::StartConfirmed);
        return;
    }
    // Told once: the page does not ask again on the ready() that follows.
    if (!droppedForStop(ExecError::fromVariant(err).status)) {
        emit error(err);
        emit operationEnded(Operation::ManualStart, Refused);
    }
    onStream(m_manualStarter.startSent() ? ManualStream::Event::StartFailedAfterWrite
                                         : ManualStream::Event::StartFailed);
}

void HLStandController::onStopSendingFinished(bool success)
{
    if (m_state == None)
        return;
    using Event = ManualStream::Event;
    const ExecStatus status = m_requests[StopSending].status();
    if (success)
        onStream(Event::StopSendingConfirmed);
    else if (droppedForStop(status))
        onStream(Event::StopSendingDropped);
    else if (status.kind == ExecStatus::DeviceError)
        onStream(Event::StopSendingRefused);
    else
        onStream(Event::StopSendingUnanswered);
}

void HLStandController::onStream(ManualStream::Event event)
{
    const quint32 actions = m_stream.handle(event);
    const auto transmission = TransmissionState(ManualStream::transmission(m_stream.phase()));
    if (transmission != m_transmission)
        setTransmission(transmission);
    if (actions & ManualStream::WithdrawStart)
        m_manualStarter.withdraw();
    if (actions & ManualStream::QueueStart)
        m_taskManager.add(&m_manualStarter);
    if (actions & ManualStream::QueueStopSending) {
        Builders::prepareStopSending(m_requests[StopSending]);
        queue(StopSending);
    }
    if (actions & ManualStream::TellStopRefused)
        emitError(StopSendingError, StopSending);
    // The stream's end ends manual mode. A stream the stand kept in Ready
    // may end after another operation began (a page's read of its list):
    // that one keeps its state until its own end, which tells Ready.
    if ((actions & ManualStream::SettleReady)
        && (m_state == ManualMode || m_state == Ready
            || (m_state == ForceStopping && (forcedFrom(ManualMode) || forcedFrom(Ready)))))
        settleReady();
}

void HLStandController::onIntervalSetFinished(bool success, Job job)
{
    if (m_state == None)
        return;
    if (success) {
        emit intervalSet(int(Builders::commandInterval(m_requests[job])));
        return;
    }
    const auto type = ErrorMessages::Type(m_requests[job].status().code);
    if (ErrorMessages::isError(type))
        emitError(IntervalError, job);
    else
        emit intervalNotSet();
}

void HLStandController::onSetPosSpeedFinished(bool success, Job job)
{
    if (success && m_targets[job] == m_target)
        onMotion(CrossheadMotion::Event::TargetAnswered);
    if (success || m_state == None)
        return;
    const auto type = ErrorMessages::Type(m_requests[job].status().code);
    if (ErrorMessages::isError(type))
        emitError(PositionError, job);
}

void HLStandController::onLateRefusal(int command, int errorType)
{
    // One no command took is the newest target's when a stop overtook it on
    // its way: the stand may answer it after the stop, out of its turn.
    const auto cut = [this](Job job) {
        return m_targets[job] == m_target && droppedForStop(m_requests[job].status())
            && m_requests[job].droppedOnItsWay();
    };
    const bool target = command == int(Communication::Stand::CommandId::SetPosition)
        || (command == NStand::kStrayCommand && (cut(SetPosition) || cut(SetPositionTwin)));
    if (m_state == None || !target)
        return;
    ExecError err;
    err.code = PositionError;
    err.status.kind = Communication::Stand::ExecStatus::DeviceError;
    err.status.code = quint32(errorType);
    emit error(err.toVariant());
}

void HLStandController::onConnectionStateChanged(int state)
{
    // The stand is offered only after the opening stop: it may still be
    // running a test of a program that ended without stopping it.
    if (state == 1)
        m_opening.begin();
    else if (state == 2)
        onDisconnected();
}

void HLStandController::onStandInfoReceived(StandInfo info)
{
    m_lastStandInfo.setStandInfo(info);
}

// ---- helpers

void HLStandController::setState(State state)
{
    m_state = state;
    emit stateText(stateTextNow());
}

void HLStandController::setTransmission(TransmissionState state)
{
    m_transmission = state;
    emit stateText(stateTextNow());
}

void HLStandController::onMotion(CrossheadMotion::Event event)
{
    const quint32 actions = m_motion.handle(event);
    if ((actions & CrossheadMotion::TellAtRest) && m_state != None)
        emit operationEnded(Operation::Motion, Confirmed);
    if ((actions & CrossheadMotion::TellMayMove) && (m_state == Ready || m_state == ManualMode))
        emit stateText(stateTextNow());
}

void HLStandController::onResult(const Communication::Stand::StandResult& result)
{
    // Only a target the stand took is reached by a result there.
    if (m_motion.phase() != CrossheadMotion::Phase::TargetTaken || m_state == ProfileMode)
        return;
    // Within the last digit the stand writes.
    const double tolerance = std::pow(10.0, -double(result.position.decimals)) + 1e-9;
    if (std::abs(result.position.value - m_target) <= tolerance)
        onMotion(CrossheadMotion::Event::ResultAtTarget);
}

bool HLStandController::droppedForStop(const Communication::Stand::ExecStatus& status)
{
    return status.kind == Communication::Stand::ExecStatus::Dropped;
}

void HLStandController::queue(Job job)
{
    m_taskManager.add(&m_tasks[job]);
}

HLStandController::Job HLStandController::notInFlight(Job job) const
{
    if (!m_requests[job].isPending())
        return job;
    return job == SetPosition ? SetPositionTwin
        : job == SetPositionTwin ? SetPosition
        : job == SetSendingConfig ? SetSendingConfigTwin
                                  : SetSendingConfig;
}

void HLStandController::emitError(qint32 code, Job failed)
{
    ExecError err;
    err.code = code;
    err.status = m_requests[failed].status();
    emit error(err.toVariant());
}

void HLStandController::onProfilesBegan(StandProfiles::Phase phase)
{
    using Phase = StandProfiles::Phase;
    settle(phase == Phase::ReadingIds  ? LoadingAppInfo
           : phase == Phase::Writing   ? UploadingProfile
                                       : LoadingProfile);
}

QString HLStandController::stateTextNow() const
{
    QString text;
    switch (m_state) {
    case Ready: text = mayBeMoving() ? tr("Stand may be moving") : tr("Ready"); break;
    case LoadingAppInfo: text = tr("Loading app info"); break;
    case LoadingProfile: text = tr("Loading profile"); break;
    case UploadingProfile: text = tr("Uploading profile"); break;
    case ProfileMode: text = tr("Profile mode"); break;
    case ManualMode: text = tr("Manual mode"); break;
    case ForceStopping: text = tr("Force stopping"); break;
    default: break;
    }
    if (m_state == ProfileMode) {
        QString run;
        switch (runState()) {
        case Starting: run = tr("Starting"); break;
        case Running: run = tr("Running"); break;
        case Stopping: run = tr("Stopping"); break;
        case Paused: run = tr("Paused"); break;
        case Resetting: run = tr("Resetting"); break;
        default: break;
        }
        text += QStringLiteral(": ") + run;
    } else if (m_state == ManualMode && mayBeMoving()) {
        // As in Ready: after a refused stop, during homing or on the way to a
        // target the crosshead drives, whatever the stream does.
        text = tr("Stand may be moving");
    } else if (m_state == ManualMode) {
        QString transmission;
        switch (m_transmission) {
        case StartingTransmission: transmission = tr("Starting transmission"); break;
        case Listening: transmission = tr("Listening"); break;
        case StoppingTransmission: transmission = tr("Stopping transmission"); break;
        default: break;
        }
        text += QStringLiteral(": ") + transmission;
    }
    return text;
}

} // namespace Ryn::Stand

#include "moc_HLStandController.cpp"
