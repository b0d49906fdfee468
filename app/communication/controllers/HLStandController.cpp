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
      m_profileStarter(taskManager)
{
    qRegisterMetaType<Operation>("Ryn::Stand::HLStandController::Operation");
    qRegisterMetaType<Outcome>("Ryn::Stand::HLStandController::Outcome");
    for (int job = 0; job < JobCount; ++job)
        m_tasks[job].setRequest(&m_requests[job]);
    // A stop is never given up for another stop. A stream's end is: a stop
    // waits for nothing but itself, and the stream's end follows it again.
    m_tasks[Stop].setYieldsToStop(false);

    connect(&m_profiles, &StandProfiles::began, this, &HLStandController::onProfilesBegan);
    // Its ready() comes once a stop under way has ended.
    connect(&m_profiles, &StandProfiles::ended, this, &HLStandController::settleReady);
    connect(&m_profiles, &StandProfiles::failed, this, &HLStandController::error);
    connect(&m_profileStarter, &Communication::ProfileStarter::finished, this,
            &HLStandController::onProfileStartFinished);
    connect(&m_manualStarter, &IOTask::finished, this, &HLStandController::onManualStartFinished);
    const std::array<std::pair<Job, void (HLStandController::*)(bool)>, 3> handlers{{
        {Stop, &HLStandController::onStopFinished},
        {StopSending, &HLStandController::onStopSendingFinished},
        {Reset, &HLStandController::onResetFinished},
    }};
    for (const auto& [job, handler] : handlers)
        connect(&m_tasks[job], &IOTask::finished, this,
                [this, h = handler](bool success) { (this->*h)(success); });
    for (Job job : {SetSendingConfig, SetSendingConfigTwin})
        connect(&m_tasks[job], &IOTask::finished, this,
                [this, job](bool success) { onIntervalSetFinished(success, job); });
    for (Job job : {SetPosition, SetPositionTwin})
        connect(&m_tasks[job], &IOTask::finished, this,
                [this, job](bool success) { onSetPosSpeedFinished(success, job); });
    connect(&m_tasks[SetActiveProfile], &IOTask::finished, this,
            &HLStandController::onSetActiveProfileFinished);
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
    m_profileStarter.setDevice(device);
    m_manualStarter.setDevice(device);
    m_firmwareStart.setDevice(device);
    for (auto& request : m_requests)
        request.setTarget(device);

    connect(device->engineTarget(), &Common::Communication::AbstractTarget::connectionStateChanged,
            this, [this](int state, int) { onConnectionStateChanged(state); });
    connect(device, &NStand::resultReceived, this, &HLStandController::onResult);
    connect(device, &NStand::resultReceived, this, &HLStandController::resultReceived);
    connect(device, &NStand::testEnd, this, &HLStandController::onTestEnd);
    connect(device, &NStand::testEndPeak, this, &HLStandController::onTestEndPeak);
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
    m_profileStarter.cancel();
    m_manualStarter.cancel();
    for (Job job : {Stop, Reset, SetSendingConfig, StopSending, SetPosition, SetActiveProfile,
                    SetSendingConfigTwin, SetPositionTwin})
        m_tasks[job].cancel();
    setState(None);
    onRun(StandRun::Event::Disconnected);
    onStream(ManualStream::Event::Disconnected);
    m_forceStop.handle(ForceStopOverlay::Event::Disconnected);
    m_reset.handle(ResetOverlay::Event::Disconnected);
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
    if (m_state != Ready || !m_device)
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

void HLStandController::start(App app, int profile, quint32 interval)
{
    if (m_state != Ready)
        return;
    // Another program or profile after a pause is a new run, not the paused one.
    const bool resetDistance = !resumes(app, profile);
    // The states come first: the starter may fail at once, inside start(),
    // when the stand refuses its first command.
    onRun(resetDistance ? StandRun::Event::StartAsked : StandRun::Event::ResumeAsked);
    m_run.choose(app, profile);
    setState(ProfileMode);
    emit runningStateChanged(true);
    emit sentElsewhere();
    m_profileStarter.start(app, profile, interval, resetDistance);
}

void HLStandController::stop()
{
    if (m_state != ProfileMode || m_runState != Running) {
        // Outside a run a stop still halts a crosshead on its way to a
        // target, home or back from a reset, and a run still starting; one
        // pressed while a stop is on its way sends its Stop() again.
        if (mayBeMoving() || m_state == ForceStopping
            || (m_state == ProfileMode
                && (m_runState == Resetting || m_runState == Starting
                    || m_runState == Stopping)))
            forceStop();
        return;
    }
    onRun(StandRun::Event::StopAsked);
    sendStop();
}

void HLStandController::forceStop()
{
    // Before the transfer a stop is on its way already, and the upload
    // gives up; during it the stand was stopped before the link went.
    if (m_state == UploadingFirmware) {
        m_firmwareStart.cancel();
        return;
    }
    if (m_state == None)
        return;
    // A second press while the stop is on its way sends its Stop() again
    // (the stand may not have heard it), and changes nothing else: the
    // state the first one returns to stays.
    if (m_state == ForceStopping || (m_state == ProfileMode && m_runState == Stopping)) {
        sendStop();
        return;
    }
    m_forceStop.handle(ForceStopOverlay::Event::Asked, m_state);
    setState(ForceStopping);
    sendStop();
    emit forceStopRequested();
}

void HLStandController::confirmStoppedOutside()
{
    onMotion(CrossheadMotion::Event::StoppedOutside);
    if (m_state == ProfileMode)
        onRun(StandRun::Event::StoppedOutside);
}

void HLStandController::reset(App app, int profile)
{
    const bool fromProfileMode = m_state == ProfileMode && m_runState != Starting
        && m_runState != Stopping && m_runState != Resetting;
    if (m_state != Ready && !fromProfileMode)
        return;
    m_reset.handle(m_state == Ready ? ResetOverlay::Event::AskedFromReady
                                    : ResetOverlay::Event::AskedFromProfileMode);
    setState(ProfileMode);
    onRun(StandRun::Event::ResetAsked);
    m_run.choose(app, profile);
    Builders::prepareSetActiveProfile(m_requests[SetActiveProfile], app, profile);
    queue(SetActiveProfile);
    emit sentElsewhere();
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
    if (!doubted && m_state != Ready)
        return;
    if (!doubted) {
        m_state = ManualMode;
        // The stand's paused run may outlast the manual mode.
        onRun(StandRun::Event::ManualAsked);
    }
    m_manualStarter.setInterval(interval);
    onStream(ManualStream::Event::StartAsked);
}

void HLStandController::stopManual()
{
    const bool forced = forcedFrom(ManualMode);
    if (m_state != ManualMode && !forced)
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
    if (m_state != ManualMode)
        return;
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
}

void HLStandController::loadProfile(App app, int profile)
{
    if (m_state == Ready)
        m_profiles.loadProfile(app, profile);
}

void HLStandController::uploadProfile(int profile, const IAppModelUnion& model)
{
    if (m_state == Ready)
        m_profiles.uploadProfile(profile, model);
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
    onRun(StandRun::Event::Connected);
    // A stand that did not confirm the opening's stop may be moving still:
    // the page says so, and every stop button sends Stop().
    if (!m_opening.stopConfirmed())
        onMotion(CrossheadMotion::Event::ConnectedUnstopped);
    emit connected();
    setState(Ready);
    emit ready();
}

void HLStandController::onProfileStartFinished(bool success)
{
    // A start a force stop dropped ends too: the stop returns to Ready, not
    // to a run still starting.
    const bool forced = forcedFrom(ProfileMode);
    if (m_state != ProfileMode && !forced)
        return;
    if (success) {
        emit intervalSet(int(m_profileStarter.interval()));
        onRun(StandRun::Event::StartConfirmed);
        return;
    }
    emit runningStateChanged(false);
    const bool dropped = droppedForStop(m_profileStarter.lastError().status);
    if (!dropped)
        emit error(m_profileStarter.lastError().toVariant());
    // A paused run the start was to go on with is still the stand's, and a
    // start the stop overtook, or one written and never answered, may have
    // begun a run.
    const bool unconfirmed = m_profileStarter.startUnconfirmed();
    // An unanswered one may move the crosshead until a stop is confirmed.
    if (unconfirmed)
        onMotion(CrossheadMotion::Event::StartUnconfirmed);
    onRun(dropped || unconfirmed ? StandRun::Event::StartFailedMayHaveBegun
                                 : StandRun::Event::StartFailed);
    settle(Ready);
}

void HLStandController::onStopFinished(bool success)
{
    if (m_state == None)
        return;
    onMotion(success ? CrossheadMotion::Event::StopConfirmed
                     : CrossheadMotion::Event::StopRefused);
    if (m_state == ForceStopping)
        endForceStop(success);
    else
        endPlainStop(success);
}

void HLStandController::endPlainStop(bool success)
{
    if (!success)
        emitError(StopError, Stop);
    // Refused, the run goes on; unless it ended as the stop went out.
    onRun(success ? StandRun::Event::StopConfirmed : StandRun::Event::StopRefused);
}

void HLStandController::endForceStop(bool success)
{
    if (!success)
        emitError(ForceStopError, Stop);
    // The stop has overtaken the reset: the stand is not asked to end its run.
    if (m_run.resetting()) {
        onRun(StandRun::Event::ResetNotDone);
        settleReset(m_reset.handle(ResetOverlay::Event::CutShort));
    }
    const auto from = State(m_forceStop.returnsTo());
    if (from == ManualMode || from == ProfileMode)
        m_forceStop.handle(ForceStopOverlay::Event::EndedIntoMode);
    if (from == ManualMode) {
        onRun(StandRun::Event::ForceStopEndedOutsideRun);
        setState(ManualMode);
        onStream(ManualStream::Event::ForceStopEnded);
        return;
    }
    if (from == ProfileMode) {
        // Refused, a run not over goes on in profile mode.
        const quint32 actions = onRun(success ? StandRun::Event::ForceStopEndedInRun
                                              : StandRun::Event::ForceStopRefusedInRun);
        if (!(actions & StandRun::FinishRun))
            setState(ProfileMode);
        return;
    }
    // From Ready or a load: whatever run the stand held it still holds.
    onRun(StandRun::Event::ForceStopEndedOutsideRun);
    if (m_profiles.readBackOwed()) {
        // The stop is over; its ready() comes with the profile the stand holds.
        m_forceStop.handle(ForceStopOverlay::Event::EndedIntoReadBack);
        m_state = Ready;
        m_profiles.readBack();
        return;
    }
    const quint32 actions = m_forceStop.handle(ForceStopOverlay::Event::Ended);
    setState(Ready);
    if ((actions & ForceStopOverlay::TellReady) || !success)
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
    if (actions & ManualStream::SettleReady)
        settleReady();
}

void HLStandController::onResetFinished(bool success)
{
    if (m_state == None)
        return;
    const ExecStatus status = m_requests[Reset].status();
    // The crosshead returns after the stand's answer, and may have started
    // to when none came.
    if (success || status.kind == ExecStatus::TimedOut)
        onMotion(CrossheadMotion::Event::ResetAnswered);
    if (!m_run.resetting()) {
        // A force stop cut the reset short before its answer: a late one
        // still ended the stand's paused run.
        if (success)
            onRun(StandRun::Event::ResetDoneAfterCutShort);
        else if (!droppedForStop(m_requests[Reset].status())) {
            emitError(ResetError, Reset);
        }
        return;
    }
    if (success) {
        onRun(StandRun::Event::ResetDone);
        endReset(Confirmed);
        return;
    }
    if (droppedForStop(m_requests[Reset].status())) {
        // A Reset() the stop overtook on its way may have ended the paused
        // run: the stop's end leaves no run to resume, and the next start
        // ends whatever the stand holds first.
        if (m_requests[Reset].droppedOnItsWay())
            onRun(StandRun::Event::ResetMayBeDoneOnItsWay);
        emit operationEnded(Operation::Reset, Dropped);
        return;
    }
    emitError(ResetError, Reset);
    // Unanswered, the stand may have ended its run or not.
    onRun(status.kind == ExecStatus::TimedOut ? StandRun::Event::ResetMayBeDone
                                              : StandRun::Event::ResetNotDone);
    endReset(status.kind == ExecStatus::TimedOut ? Unanswered : Refused);
}

void HLStandController::onSetActiveProfileFinished(bool success)
{
    if (m_state == None || !m_run.resetting())
        return;
    // A refused profile ends the reset: Reset() would return the crosshead
    // for a profile the stand did not take.
    if (!success) {
        // Dropped for a stop: the stop's end puts back what the reset left.
        if (droppedForStop(m_requests[SetActiveProfile].status())) {
            emit operationEnded(Operation::Reset, Dropped);
            return;
        }
        emitError(ResetError, SetActiveProfile);
        onRun(StandRun::Event::ResetNotDone);
        endReset(m_requests[SetActiveProfile].status().kind == ExecStatus::TimedOut ? Unanswered
                                                                                   : Refused);
        return;
    }
    if (m_state == ForceStopping)
        return;
    Builders::prepareReset(m_requests[Reset]);
    queue(Reset);
}

void HLStandController::endReset(Outcome outcome)
{
    emit operationEnded(Operation::Reset, outcome);
    // Confirmed, it leaves no run; otherwise the state before it comes back,
    // unless the run it was to end has ended on its own meanwhile.
    settleReset(m_reset.handle(outcome == Confirmed || m_runState == Idle
                                   ? ResetOverlay::Event::EndedIntoReady
                                   : ResetOverlay::Event::EndedBack));
}

void HLStandController::settleReset(quint32 actions)
{
    if (actions & ResetOverlay::FreeControls)
        emit runningStateChanged(false);
    if (actions & ResetOverlay::SettleProfileMode)
        settle(ProfileMode);
    if (actions & ResetOverlay::SettleReady)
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
    if (m_state == None || command != int(Communication::Stand::CommandId::SetPosition))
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

void HLStandController::onTestEnd()
{
    if (m_state == None)
        return;
    // The program is over and the crosshead at rest, unless a reset on its
    // way ends the run anyway; a stop on its way is left to end.
    onRun(m_state == ForceStopping ? StandRun::Event::RunEndedDuringForceStop
                                   : StandRun::Event::RunEnded);
}

void HLStandController::onTestEndPeak(Communication::Stand::StandResult result)
{
    emit peakResultReceived(result);
    onTestEnd();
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

void HLStandController::setReady()
{
    setState(Ready);
    emit ready();
}

void HLStandController::settle(State state)
{
    if (m_forceStop.stopping())
        m_forceStop.handle(ForceStopOverlay::Event::OperationEnded, state);
    else
        setState(state);
}

void HLStandController::settleReady()
{
    if (m_forceStop.stopping()) {
        m_forceStop.handle(ForceStopOverlay::Event::OperationEndedReady, Ready);
        return;
    }
    setReady();
}

quint32 HLStandController::onRun(StandRun::Event event)
{
    const quint32 actions = m_run.handle(event);
    if (actions & StandRun::HaltsCrosshead)
        onMotion(CrossheadMotion::Event::RunEnded);
    m_runState = RunState(StandRun::runState(m_run.phase()));
    if (actions & (StandRun::ShowRunState | StandRun::EndRun))
        emit stateText(stateTextNow());
    if (actions & (StandRun::EndRun | StandRun::FinishRun)) {
        setState(Ready);
        if (actions & StandRun::FinishRun)
            emit stateText(stateTextNow());
        emit runningStateChanged(false);
    }
    return actions;
}

void HLStandController::onMotion(CrossheadMotion::Event event)
{
    const quint32 actions = m_motion.handle(event);
    if ((actions & CrossheadMotion::TellAtRest) && m_state != None)
        emit operationEnded(Operation::Motion, Confirmed);
    if ((actions & CrossheadMotion::TellMayMove) && m_state == Ready)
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

void HLStandController::sendStop()
{
    // One on its way is not rebuilt, or its answer would no longer be
    // taken: the queue has it written again.
    if (!m_requests[Stop].isPending())
        Builders::prepareStop(m_requests[Stop]);
    m_taskManager.addStop(&m_tasks[Stop]);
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
        switch (m_runState) {
        case Starting: run = tr("Starting"); break;
        case Running: run = tr("Running"); break;
        case Stopping: run = tr("Stopping"); break;
        case Paused: run = tr("Paused"); break;
        case Resetting: run = tr("Resetting"); break;
        default: break;
        }
        text += QStringLiteral(": ") + run;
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
