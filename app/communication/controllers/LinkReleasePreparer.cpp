#include "app/communication/controllers/LinkReleasePreparer.h"

#include "app/communication/controllers/HLForcemeterController.h"
#include "app/communication/controllers/HLStandController.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/ITaskManager.h"

namespace Ryn {

LinkReleasePreparer::LinkReleasePreparer(ITaskManager& tasks, Stand::HLStandController& stand,
                                         HLForcemeterController& gauge, QObject* parent)
    : QObject(parent), m_tasks(tasks), m_stand(stand), m_gauge(gauge)
{
    connect(&m_standStopper, &IOTask::finished, this, &LinkReleasePreparer::onStandStopped);
    connect(&m_stand, &Stand::HLStandController::disconnected, this,
            &LinkReleasePreparer::onStandGone);
    connect(&m_gauge, &HLForcemeterController::stateText, this, &LinkReleasePreparer::followGauge);
    connect(&m_gauge, &HLForcemeterController::stopError, this,
            &LinkReleasePreparer::onGaugeStopFailed);
}

bool LinkReleasePreparer::prepareRelease(std::function<void()> done)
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
    m_standPending = standToStop;
    m_gaugePending = gaugeStreaming;
    m_gaugeStopAsked = false;
    m_standInUpload = stand == HLStandController::UploadingFirmware;
    if (standToStop) {
        m_tasks.addStop(&m_standStopper);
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

void LinkReleasePreparer::onStandStopped()
{
    if (!m_standPending)
        return;
    m_standPending = false;
    if (m_standStopper.stopNotConfirmed() || (m_standInUpload && !m_standStopper.stopConfirmed()))
        tellStopNotConfirmed(m_standStopper.stopStatus());
    else if (m_standStopper.stopConfirmed())
        m_stand.confirmStoppedOutside();
    finishIfDone();
}

void LinkReleasePreparer::tellStopNotConfirmed(const Communication::Stand::ExecStatus& status)
{
    Communication::Stand::ExecError error;
    error.code = Stand::HLStandController::ForceStopError;
    error.status = status;
    emit stopNotConfirmed(error.toVariant());
}

void LinkReleasePreparer::onStandGone()
{
    // The queue forgets its tasks with the link: the stopper will not finish.
    if (!m_standPending)
        return;
    m_standStopper.cancel();
    m_standPending = false;
    // The link went with a firmware transfer, the stop still behind it.
    if (m_standInUpload)
        tellStopNotConfirmed({Communication::Stand::ExecStatus::kNoDeviceError,
                              Communication::Stand::ExecStatus::NotSent});
    finishIfDone();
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
    if (m_standPending || m_gaugePending || !m_done)
        return;
    const std::function<void()> done = std::move(m_done);
    m_done = nullptr;
    done();
}

} // namespace Ryn

#include "moc_LinkReleasePreparer.cpp"
