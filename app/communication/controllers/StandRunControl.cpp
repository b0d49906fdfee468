#include "app/communication/controllers/StandRunControl.h"

#include "app/communication/stand/NStand.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/ITaskManager.h"
#include "app/communication/tasks/RequestBuilders.h"

namespace Ryn::Stand {

using Communication::Stand::ExecError;
using Communication::Stand::ExecStatus;
namespace Builders = Communication::Stand;
using Owner = IStandRunOwner;

namespace {

// A failure that is only a stop's dropping of the task.
bool droppedForStop(const ExecStatus& status)
{
    return status.kind == ExecStatus::Dropped;
}

} // namespace

StandRunControl::StandRunControl(ITaskManager& taskManager, IStandRunOwner& owner,
                                 QObject* parent)
    : QObject(parent), m_taskManager(taskManager), m_owner(owner), m_profileStarter(taskManager)
{
    for (int job = 0; job < JobCount; ++job)
        m_tasks[job].setRequest(&m_requests[job]);
    // A stop is never given up for another stop.
    m_tasks[Stop].setYieldsToStop(false);
    connect(&m_profileStarter, &Communication::ProfileStarter::finished, this,
            &StandRunControl::onProfileStartFinished);
    connect(&m_tasks[Stop], &IOTask::finished, this, &StandRunControl::onStopFinished);
    connect(&m_tasks[Reset], &IOTask::finished, this, &StandRunControl::onResetFinished);
    connect(&m_tasks[SetActiveProfile], &IOTask::finished, this,
            &StandRunControl::onSetActiveProfileFinished);
}

void StandRunControl::setDevice(Communication::NStand* device)
{
    m_profileStarter.setDevice(device);
    for (auto& request : m_requests)
        request.setTarget(device);
}

void StandRunControl::cancel()
{
    // A starter left running would finish after the link is gone and bring
    // back Ready with no stand.
    m_profileStarter.cancel();
    for (auto& task : m_tasks)
        task.cancel();
}

void StandRunControl::connected()
{
    onRun(StandRun::Event::Connected);
}

void StandRunControl::disconnected()
{
    onRun(StandRun::Event::Disconnected);
    m_forceStop.handle(ForceStopOverlay::Event::Disconnected);
    m_reset.handle(ResetOverlay::Event::Disconnected);
}

void StandRunControl::manualAsked()
{
    onRun(StandRun::Event::ManualAsked);
}

// ---- what the user asks for

void StandRunControl::start(App app, int profile, quint32 interval)
{
    if (m_owner.standState() != Owner::Ready)
        return;
    // Another program or profile after a pause is a new run, not the paused one.
    const bool resetDistance = !m_run.resumes(app, profile);
    // The states come first: the starter may fail at once, inside start(),
    // when the stand refuses its first command.
    onRun(resetDistance ? StandRun::Event::StartAsked : StandRun::Event::ResumeAsked);
    m_run.choose(app, profile);
    m_owner.setStandState(Owner::ProfileMode);
    emit runningStateChanged(true);
    emit sentElsewhere();
    m_profileStarter.start(app, profile, interval, resetDistance);
}

bool StandRunControl::stop()
{
    const quint32 state = m_owner.standState();
    const quint32 run = runState();
    if (state == Owner::ProfileMode && run == Owner::Running) {
        onRun(StandRun::Event::StopAsked);
        sendStop();
        return true;
    }
    return !(m_owner.mayBeMoving() || state == Owner::ForceStopping
             || (state == Owner::ProfileMode
                 && (run == Owner::Resetting || run == Owner::Starting
                     || run == Owner::Stopping)));
}

void StandRunControl::forceStop()
{
    const quint32 state = m_owner.standState();
    if (state == Owner::None)
        return;
    // A second press while the stop is on its way sends its Stop() again
    // (the stand may not have heard it), and changes nothing else: the
    // state the first one returns to stays. What the user gave since the
    // first press is void as after it.
    if (state == Owner::ForceStopping
        || (state == Owner::ProfileMode && runState() == Owner::Stopping)) {
        sendStop();
        emit forceStopRequested();
        return;
    }
    m_forceStop.handle(ForceStopOverlay::Event::Asked, state);
    m_owner.setStandState(Owner::ForceStopping);
    sendStop();
    emit forceStopRequested();
}

void StandRunControl::heldBack()
{
    if (m_forceStop.stopping())
        m_forceStop.handle(ForceStopOverlay::Event::RequestHeldBack);
}

void StandRunControl::confirmStoppedOutside()
{
    if (m_owner.standState() != Owner::ProfileMode)
        return;
    onRun(m_run.resetting() && resetBehindStop() ? StandRun::Event::StoppedOutsideBeforeReset
                                                 : StandRun::Event::StoppedOutside);
}

void StandRunControl::stopOutsideUnconfirmed()
{
    // A reset overtaken by that stop waits for the stop's end, which no
    // other path brings; one asked after it goes out behind it and ends as
    // any reset does.
    if (m_owner.standState() == Owner::ProfileMode && m_run.resetting() && !resetBehindStop())
        onRun(StandRun::Event::StopOutsideUnconfirmed);
}

bool StandRunControl::resetBehindStop() const
{
    // Every stop drops the reset's commands queued or on their way: one the
    // queue still holds as the stop ends was asked after it.
    return m_taskManager.holds(&m_tasks[SetActiveProfile]) || m_taskManager.holds(&m_tasks[Reset]);
}

void StandRunControl::reset(App app, int profile)
{
    const quint32 state = m_owner.standState();
    const quint32 run = runState();
    const bool fromProfileMode = state == Owner::ProfileMode && run != Owner::Starting
        && run != Owner::Stopping && run != Owner::Resetting;
    if (state != Owner::Ready && !fromProfileMode)
        return;
    // An earlier reset that a stop let go still has a command on its way:
    // prepared again, that request would never hear its answer, and this
    // reset would never end. The press is told as a reset not sent, and a
    // start that waited for it learns it ended.
    if (m_requests[SetActiveProfile].isPending() || m_requests[Reset].isPending()) {
        ExecError err;
        err.code = Owner::ResetError;
        err.status.kind = ExecStatus::NotSent;
        emit error(err.toVariant());
        emit resetEnded(Owner::Refused);
        return;
    }
    m_reset.handle(state == Owner::Ready ? ResetOverlay::Event::AskedFromReady
                                         : ResetOverlay::Event::AskedFromProfileMode);
    m_owner.setStandState(Owner::ProfileMode);
    onRun(StandRun::Event::ResetAsked);
    m_run.choose(app, profile);
    Builders::prepareSetActiveProfile(m_requests[SetActiveProfile], app, profile);
    m_taskManager.add(&m_tasks[SetActiveProfile]);
    emit sentElsewhere();
}

void StandRunControl::onTestEnd()
{
    const quint32 state = m_owner.standState();
    if (state == Owner::None)
        return;
    // The program is over and the crosshead at rest, unless a reset on its
    // way ends the run anyway; a stop on its way is left to end.
    onRun(state == Owner::ForceStopping ? StandRun::Event::RunEndedDuringForceStop
                                        : StandRun::Event::RunEnded);
}

// ---- the stand's answers

void StandRunControl::onProfileStartFinished(bool success)
{
    // A start a force stop dropped ends too: the stop returns to Ready, not
    // to a run still starting.
    if (m_owner.standState() != Owner::ProfileMode && !forcedFrom(Owner::ProfileMode))
        return;
    if (success) {
        emit intervalSet(int(m_profileStarter.interval()));
        m_owner.onMotion(CrossheadMotion::Event::RunStarted);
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
        m_owner.onMotion(CrossheadMotion::Event::StartUnconfirmed);
    onRun(dropped || unconfirmed ? StandRun::Event::StartFailedMayHaveBegun
                                 : StandRun::Event::StartFailed);
    settle(Owner::Ready);
}

void StandRunControl::onStopFinished(bool success)
{
    const quint32 state = m_owner.standState();
    if (state == Owner::None)
        return;
    m_owner.onMotion(success ? CrossheadMotion::Event::StopConfirmed
                             : CrossheadMotion::Event::StopRefused);
    if (state == Owner::ForceStopping)
        endForceStop(success);
    else
        endPlainStop(success);
}

void StandRunControl::endPlainStop(bool success)
{
    if (!success)
        emitError(Owner::StopError, Stop);
    // Refused, the run goes on; unless it ended as the stop went out.
    onRun(success ? StandRun::Event::StopConfirmed : StandRun::Event::StopRefused);
}

void StandRunControl::endForceStop(bool success)
{
    if (!success)
        emitError(Owner::ForceStopError, Stop);
    // The stop has overtaken the reset: the stand is not asked to end its run.
    if (m_run.resetting()) {
        onRun(StandRun::Event::ResetNotDone);
        settleReset(m_reset.handle(ResetOverlay::Event::CutShort));
    }
    const quint32 from = m_forceStop.returnsTo();
    if (from == Owner::ManualMode || from == Owner::ProfileMode)
        m_forceStop.handle(ForceStopOverlay::Event::EndedIntoMode);
    if (from == Owner::ManualMode) {
        onRun(StandRun::Event::ForceStopEndedOutsideRun);
        m_owner.resumeManualMode();
        return;
    }
    if (from == Owner::ProfileMode) {
        // Refused, a run not over goes on in profile mode.
        const quint32 actions = onRun(success ? StandRun::Event::ForceStopEndedInRun
                                              : StandRun::Event::ForceStopRefusedInRun);
        if (!(actions & StandRun::FinishRun))
            m_owner.setStandState(Owner::ProfileMode);
        return;
    }
    // From Ready or a load: whatever run the stand held it still holds.
    onRun(StandRun::Event::ForceStopEndedOutsideRun);
    if (m_owner.readBackOwed()) {
        // The stop is over; its ready() comes with the profile the stand holds.
        m_forceStop.handle(ForceStopOverlay::Event::EndedIntoReadBack);
        m_owner.readBack();
        return;
    }
    const quint32 actions = m_forceStop.handle(ForceStopOverlay::Event::Ended);
    m_owner.setStandState(Owner::Ready);
    if ((actions & ForceStopOverlay::TellReady) || !success)
        emit ready();
}

void StandRunControl::onResetFinished(bool success)
{
    if (m_owner.standState() == Owner::None)
        return;
    const ExecStatus status = m_requests[Reset].status();
    // The crosshead returns after the stand's answer, and may have started
    // to when none came, or when a stop overtook the Reset() on its way.
    if (success || status.kind == ExecStatus::TimedOut
        || (droppedForStop(status) && m_requests[Reset].droppedOnItsWay()))
        m_owner.onMotion(CrossheadMotion::Event::ResetAnswered);
    if (!m_run.resetting()) {
        // A force stop cut the reset short before its answer: a late one
        // still ended the stand's paused run.
        if (success)
            onRun(StandRun::Event::ResetDoneAfterCutShort);
        else if (!droppedForStop(status))
            emitError(Owner::ResetError, Reset);
        return;
    }
    if (success) {
        onRun(StandRun::Event::ResetDone);
        endReset(Owner::Confirmed);
        return;
    }
    if (droppedForStop(status)) {
        // A Reset() the stop overtook on its way may have ended the paused
        // run: the stop's end leaves no run to resume, and the next start
        // ends whatever the stand holds first.
        if (m_requests[Reset].droppedOnItsWay())
            onRun(StandRun::Event::ResetMayBeDoneOnItsWay);
        emit resetEnded(Owner::Dropped);
        return;
    }
    emitError(Owner::ResetError, Reset);
    // Unanswered, the stand may have ended its run or not.
    onRun(status.kind == ExecStatus::TimedOut ? StandRun::Event::ResetMayBeDone
                                              : StandRun::Event::ResetNotDone);
    endReset(status.kind == ExecStatus::TimedOut ? Owner::Unanswered : Owner::Refused);
}

void StandRunControl::onSetActiveProfileFinished(bool success)
{
    const quint32 state = m_owner.standState();
    if (state == Owner::None || !m_run.resetting())
        return;
    // A refused profile ends the reset: Reset() would return the crosshead
    // for a profile the stand did not take.
    if (!success) {
        const ExecStatus status = m_requests[SetActiveProfile].status();
        // Dropped for a stop: the stop's end puts back what the reset left.
        if (droppedForStop(status)) {
            emit resetEnded(Owner::Dropped);
            return;
        }
        emitError(Owner::ResetError, SetActiveProfile);
        onRun(StandRun::Event::ResetNotDone);
        endReset(status.kind == ExecStatus::TimedOut ? Owner::Unanswered : Owner::Refused);
        return;
    }
    if (state == Owner::ForceStopping)
        return;
    Builders::prepareReset(m_requests[Reset]);
    m_taskManager.add(&m_tasks[Reset]);
}

void StandRunControl::endReset(quint32 outcome)
{
    emit resetEnded(outcome);
    // Confirmed, it leaves no run; otherwise the state before it comes back,
    // unless the run it was to end has ended on its own meanwhile.
    settleReset(m_reset.handle(outcome == Owner::Confirmed || runState() == Owner::Idle
                                   ? ResetOverlay::Event::EndedIntoReady
                                   : ResetOverlay::Event::EndedBack));
}

void StandRunControl::settleReset(quint32 actions)
{
    if (actions & ResetOverlay::FreeControls)
        emit runningStateChanged(false);
    if (actions & ResetOverlay::SettleProfileMode)
        settle(Owner::ProfileMode);
    if (actions & ResetOverlay::SettleReady)
        settleReady();
}

// ---- helpers

void StandRunControl::settle(quint32 state)
{
    if (m_forceStop.stopping())
        m_forceStop.handle(ForceStopOverlay::Event::OperationEnded, state);
    else
        m_owner.setStandState(state);
}

void StandRunControl::settleReady()
{
    if (m_forceStop.stopping()) {
        m_forceStop.handle(ForceStopOverlay::Event::OperationEndedReady, Owner::Ready);
        return;
    }
    setReady();
}

void StandRunControl::setReady()
{
    m_owner.setStandState(Owner::Ready);
    emit ready();
}

quint32 StandRunControl::onRun(StandRun::Event event)
{
    const quint32 actions = m_run.handle(event);
    if (actions & StandRun::HaltsCrosshead)
        m_owner.onMotion(CrossheadMotion::Event::RunEnded);
    if (actions & (StandRun::ShowRunState | StandRun::EndRun))
        m_owner.showState();
    // Before the run's own end: a run paused by the stop that cut its reset
    // short ends in Ready.
    if (actions & StandRun::EndReset)
        settleReset(m_reset.handle(ResetOverlay::Event::EndedIntoReady));
    if (actions & StandRun::CutReset)
        settleReset(m_reset.handle(ResetOverlay::Event::CutShort));
    // The stand's end of a run ends the run's mode alone: an operation the
    // page began since a pause (a profile read, the manual stream) goes on
    // to its own end.
    const bool endsOtherMode = (actions & StandRun::EndRun)
        && m_owner.standState() != Owner::ProfileMode && m_owner.standState() != Owner::Ready;
    if ((actions & (StandRun::EndRun | StandRun::FinishRun)) && !endsOtherMode) {
        m_owner.setStandState(Owner::Ready);
        if (actions & StandRun::FinishRun)
            m_owner.showState();
        emit runningStateChanged(false);
    }
    return actions;
}

void StandRunControl::sendStop()
{
    // One on its way is not rebuilt, or its answer would no longer be
    // taken: the queue has it written again.
    if (!m_requests[Stop].isPending())
        Builders::prepareStop(m_requests[Stop]);
    m_taskManager.addStop(&m_tasks[Stop]);
}

void StandRunControl::emitError(qint32 code, Job failed)
{
    ExecError err;
    err.code = code;
    err.status = m_requests[failed].status();
    emit error(err.toVariant());
}

} // namespace Ryn::Stand
