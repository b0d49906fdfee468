#include "app/communication/controllers/LinkReleasePreparer.h"

#include "app/communication/controllers/HLForcemeterController.h"
#include "app/communication/controllers/HLStandController.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/ITaskManager.h"
#include "app/communication/tasks/RequestBuilders.h"

namespace Ryn {

using Stand::ReleaseStop;
using Communication::Stand::ExecStatus;

LinkReleasePreparer::LinkReleasePreparer(ITaskManager& tasks, Stand::HLStandController& stand,
                                         HLForcemeterController& gauge, QObject* parent)
    : QObject(parent), m_tasks(tasks), m_stand(stand), m_gauge(gauge)
{
    // Both are stops of the release: nothing else drops them.
    m_stopTask.setYieldsToStop(false);
    m_stopTask.setRequest(&m_stopRequest);
    m_stopSendingTask.setYieldsToStop(false);
    m_stopSendingTask.setRequest(&m_stopSendingRequest);
    connect(&m_standStopper, &IOTask::finished, this, [this] {
        onStopEnded(m_standStopper.stopConfirmed(),
                    m_standStopper.stopNotConfirmed()
                        || (m_standInUpload && !m_standStopper.stopConfirmed()),
                    m_standStopper.stopStatus());
    });
    connect(&m_stopTask, &IOTask::finished, this, [this] {
        onStopEnded(!m_stopRequest.hasError(),
                    m_stopRequest.hasError()
                        && Communication::StandStopper::notConfirmed(m_stopRequest.status()),
                    m_stopRequest.status());
    });
    connect(&m_stopSendingTask, &IOTask::finished, this, [this] {
        // The device takes one command at a time: a command the queue let go
        // for a stop may still be on the wire, and StopSending() is no
        // command that overtakes it there. It goes out once that one ends.
        if (m_stopSendingRequest.hasError()
            && m_stopSendingRequest.status().kind == ExecStatus::NotSent
            && m_stopSendingRequest.target()
            && m_stand.state() != Stand::HLStandController::None) {
            m_stopSendingAfterBusy = connect(
                m_stopSendingRequest.target(), SIGNAL(commandFinished(int, int, QVariant)), this,
                SLOT(sendStopSendingAgain()), Qt::QueuedConnection);
            return;
        }
        onStand(ReleaseStop::Event::Silenced);
    });
    connect(&m_stand, &Stand::HLStandController::disconnected, this,
            &LinkReleasePreparer::onStandGone);
    connect(&m_gauge, &HLForcemeterController::stateText, this, &LinkReleasePreparer::followGauge);
    connect(&m_gauge, &HLForcemeterController::stopError, this,
            &LinkReleasePreparer::onGaugeStopFailed);
}

void LinkReleasePreparer::setStandDevice(QObject* device)
{
    m_standStopper.setDevice(device);
    m_stopRequest.setTarget(device);
    m_stopSendingRequest.setTarget(device);
}

void LinkReleasePreparer::stopAhead()
{
    using Stand::HLStandController;
    const HLStandController::State stand = m_stand.state();
    // A firmware transfer holds the link: its release gives the upload up.
    if (stand == HLStandController::None || stand == HLStandController::UploadingFirmware)
        return;
    onStand(ReleaseStop::Event::AheadAsked);
}

void LinkReleasePreparer::keepLink()
{
    onStand(ReleaseStop::Event::LinkKept);
}

bool LinkReleasePreparer::prepareRelease(std::function<void(bool letGo)> done)
{
    if (m_done)
        return false;
    using Stand::HLStandController;
    const HLStandController::State stand = m_stand.state();
    // The stand tells no one whether it moves: a target set in manual mode
    // runs on after the page stopped listening, and Ready says nothing of it.
    // Every connected stand is stopped (a stand at rest is unaffected),
    // also one given a firmware upload: until the user starts the update on
    // the stand it runs its own program.
    const bool standToStop = stand != HLStandController::None;
    const HLForcemeterController::State gauge = m_gauge.state();
    const bool gaugeStreaming = gauge == HLForcemeterController::Starting
        || gauge == HLForcemeterController::Running || gauge == HLForcemeterController::Stopping
        || gauge == HLForcemeterController::StreamUnknown;
    if (!standToStop && !gaugeStreaming)
        return false;
    m_done = std::move(done);
    m_gaugePending = gaugeStreaming;
    m_gaugeStopAsked = false;
    m_standInUpload = stand == HLStandController::UploadingFirmware;
    if (standToStop) {
        onStand(ReleaseStop::Event::ReleaseAsked);
        // The transfer holds the link and lets no command through, and the
        // link goes with it: its wait for the user is given up at once
        // (nothing was written yet), and a stop it kept off the wire is told.
        if (m_standInUpload)
            m_stand.cancelUpload();
    }
    if (gaugeStreaming)
        followGauge();
    return true;
}

void LinkReleasePreparer::onStand(ReleaseStop::Event event)
{
    const quint32 actions = m_release.handle(event);
    if (actions & (ReleaseStop::SendStop | ReleaseStop::SendRelease))
        m_stand.stopSentOutside();
    if (actions & ReleaseStop::SendStop) {
        // One on its way is not rebuilt, or its answer would no longer be
        // taken: the queue has it written again.
        if (!m_stopRequest.isPending())
            Communication::Stand::prepareStop(m_stopRequest);
        m_tasks.addStop(&m_stopTask);
    }
    if (actions & ReleaseStop::SendRelease)
        m_tasks.addStop(&m_standStopper);
    if (actions & ReleaseStop::SendStopSending) {
        Communication::Stand::prepareStopSending(m_stopSendingRequest);
        m_tasks.addStop(&m_stopSendingTask);
    }
    if (actions & ReleaseStop::ConfirmStopped)
        m_stand.confirmStoppedOutside();
    if (actions & ReleaseStop::Tell)
        tellStopNotConfirmed(m_stopStatus);
    if (actions & ReleaseStop::AskUser)
        askUser();
    if (actions & ReleaseStop::LetLinkGo)
        finishIfDone();
    if (actions & ReleaseStop::KeepLink)
        end(false);
}

void LinkReleasePreparer::onStopEnded(bool confirmed, bool notConfirmed, const ExecStatus& status)
{
    m_stopStatus = status;
    if (confirmed) {
        onStand(ReleaseStop::Event::StopConfirmed);
    } else if (notConfirmed) {
        m_stand.stopOutsideUnconfirmed();
        onStand(ReleaseStop::Event::StopUnconfirmed);
    }
    else
        onStand(ReleaseStop::Event::LinkGone);  // not sent: the link is gone
}

void LinkReleasePreparer::askUser()
{
    // A transfer takes the link along whatever the answer; with no one to
    // ask, the user hears of it as the link goes.
    if (!m_question || m_standInUpload) {
        tellStopNotConfirmed(m_stopStatus);
        onStand(ReleaseStop::Event::LetGo);
        return;
    }
    // Asked from the event loop, not from within the stop's own end.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_release.phase() != ReleaseStop::Phase::Asking)
                return;
            Communication::Stand::ExecError error;
            error.code = Stand::HLStandController::ForceStopError;
            error.status = m_stopStatus;
            const bool letGo = m_question(error.toVariant());
            // The link may have gone while the question was open.
            if (m_release.phase() != ReleaseStop::Phase::Asking)
                return;
            if (letGo)
                emit letGoUnstopped();
            onStand(letGo ? ReleaseStop::Event::LetGo : ReleaseStop::Event::Stay);
        },
        Qt::QueuedConnection);
}

void LinkReleasePreparer::tellStopNotConfirmed(const ExecStatus& status)
{
    Communication::Stand::ExecError error;
    error.code = Stand::HLStandController::ForceStopError;
    error.status = status;
    emit stopNotConfirmed(error.toVariant());
}

void LinkReleasePreparer::onStandGone()
{
    // The queue forgets its tasks with the link: the stops will not finish.
    const ReleaseStop::Phase phase = m_release.phase();
    if (phase == ReleaseStop::Phase::Idle)
        return;
    m_standStopper.cancel();
    m_stopTask.cancel();
    m_stopSendingTask.cancel();
    disconnect(m_stopSendingAfterBusy);
    // The link went with a firmware transfer, the stop still behind it.
    if (m_standInUpload && phase == ReleaseStop::Phase::Stopping)
        tellStopNotConfirmed({ExecStatus::kNoDeviceError, ExecStatus::NotSent});
    onStand(ReleaseStop::Event::LinkGone);
}

void LinkReleasePreparer::sendStopSendingAgain()
{
    disconnect(m_stopSendingAfterBusy);
    if (m_release.phase() != ReleaseStop::Phase::Silencing)
        return;
    Communication::Stand::prepareStopSending(m_stopSendingRequest);
    m_tasks.addStop(&m_stopSendingTask);
}

void LinkReleasePreparer::followGauge()
{
    if (!m_gaugePending)
        return;
    switch (m_gauge.state()) {
    case HLForcemeterController::Running:
    case HLForcemeterController::StreamUnknown:
        // A start still under way is stopped once it has started.
        if (!m_gaugeStopAsked) {
            m_gaugeStopAsked = true;
            m_gauge.stop();
        }
        return;
    case HLForcemeterController::Starting:
    case HLForcemeterController::Stopping:
        return;
    default:
        m_gaugePending = false;
        finishIfDone();
    }
}

void LinkReleasePreparer::onGaugeStopFailed()
{
    if (!m_gaugePending)
        return;
    m_gaugePending = false;
    finishIfDone();
}

void LinkReleasePreparer::finishIfDone()
{
    const ReleaseStop::Phase phase = m_release.phase();
    const bool standPending = phase == ReleaseStop::Phase::AwaitingAhead
        || phase == ReleaseStop::Phase::Stopping || phase == ReleaseStop::Phase::Asking
        || phase == ReleaseStop::Phase::Silencing;
    if (standPending || m_gaugePending || !m_done)
        return;
    end(true);
}

void LinkReleasePreparer::end(bool letGo)
{
    if (!m_done)
        return;
    m_gaugePending = false;
    const std::function<void(bool)> done = std::move(m_done);
    m_done = nullptr;
    done(letGo);
}

} // namespace Ryn

#include "moc_LinkReleasePreparer.cpp"
