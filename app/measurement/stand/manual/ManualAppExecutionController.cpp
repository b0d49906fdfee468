#include "app/measurement/stand/manual/ManualAppExecutionController.h"

#include "app/communication/controllers/HLStandController.h"
#include "app/communication/tasks/ExecError.h"
#include "app/measurement/stand/manual/DraftWidget.h"
#include "app/measurement/stand/manual/IntervalBoxWrapper.h"
#include "app/shell/messages/IStandMessageBoxes.h"
#include "common/shell/close/IDataCleaner.h"

namespace Ryn::Stand {

ManualAppExecutionController::ManualAppExecutionController(const Deps& deps, QObject* parent)
    : QObject(parent), m_deps(deps)
{
    connect(&m_deps.stand, &HLStandController::ready, this,
            &ManualAppExecutionController::onReady);
    connect(&m_deps.stand, &HLStandController::intervalSet, this,
            &ManualAppExecutionController::onIntervalSet);
    // A refused, unanswered or failed interval change must not leave the box
    // locked.
    connect(&m_deps.stand, &HLStandController::intervalNotSet, this,
            &ManualAppExecutionController::onIntervalSet);
    connect(&m_deps.stand, &HLStandController::error, this,
            &ManualAppExecutionController::onIntervalSet);
    // Nor a force stop, which drops the change on its way: no answer comes.
    connect(&m_deps.stand, &HLStandController::forceStopRequested, this,
            &ManualAppExecutionController::onIntervalSet);
    // A refused end of the stream leaves it in doubt: the panel on show
    // asks for it again.
    connect(&m_deps.stand, &HLStandController::error, this, [this](const QVariant& err) {
        if (Communication::Stand::ExecError::fromVariant(err).code
            == HLStandController::StopSendingError)
            startListening();
    });
    connect(&m_deps.intervalBox, &IntervalBoxWrapper::valueChanged, this,
            &ManualAppExecutionController::intervalChanged);
    connect(&m_deps.panel, &DraftWidget::onShow, this, &ManualAppExecutionController::onWidgetShow);
    connect(&m_deps.panel, &DraftWidget::onHide, this, &ManualAppExecutionController::onWidgetHide);
    // Every stop, also the menu's, voids the target the panel had not sent.
    // While the crosshead may move (homing, a target on its way) its results
    // tell no place to keep until the stop is confirmed: a refused one leaves
    // it moving, and a speed alone would turn it from where it goes.
    connect(&m_deps.stand, &HLStandController::forceStopRequested, this,
            &ManualAppExecutionController::voidPanelTarget);
    // So does homing or a program: the crosshead is no longer where that
    // target put it, and may be on its way elsewhere.
    connect(&m_deps.stand, &HLStandController::sentElsewhere, &m_deps.panel,
            &DraftWidget::voidTargetAsStandMoves);
    connect(&m_deps.stand, &HLStandController::operationEnded, this,
            [this](HLStandController::Operation op) {
                if (op == HLStandController::Operation::Motion) {
                    m_deps.panel.standAtRest();
                } else if (op == HLStandController::Operation::Target) {
                    // A target the stand never took (a force stop on its
                    // way, no manual mode): the panel must not keep it as
                    // the stand's, nor send it later with a speed.
                    m_deps.panel.takeBackTarget();
                    voidPanelTarget();
                } else if (op == HLStandController::Operation::ManualStart) {
                    // A recording begun while the stream was starting has
                    // nothing to record.
                    m_startFailed = true;
                    if (m_recording)
                        endRecording();
                }
            });
}

void ManualAppExecutionController::onWidgetShow()
{
    m_startFailed = false;
    startListening();
    m_hidden = false;
}

void ManualAppExecutionController::onWidgetHide()
{
    // A recording run keeps the stand transmitting while the panel is away.
    if (!m_recording)
        m_deps.stand.stopManual();
    m_hidden = true;
}

void ManualAppExecutionController::inputResult(const Communication::Stand::StandResult& result)
{
    m_forceValid = result.force.has_value();
}

void ManualAppExecutionController::intervalChanged(int interval)
{
    if (m_hidden)
        return;
    // Only a transmitting stand takes a new interval; otherwise the box stays free.
    if (m_deps.stand.state() != HLStandController::ManualMode
        || m_deps.stand.transmissionState() != HLStandController::Listening)
        return;
    m_intervalPending = true;
    m_deps.intervalBox.setEnabled(false);
    m_deps.stand.setSendingInterval(quint32(interval), false);
}

void ManualAppExecutionController::onIntervalSet()
{
    // The box is shared with the program controls: only the lock of an own
    // interval change is released here, not that of a program run.
    if (!m_intervalPending)
        return;
    m_intervalPending = false;
    if (!m_recording)
        m_deps.intervalBox.setEnabled(true);
}

void ManualAppExecutionController::onPosSpeedChanged(double position, double speed)
{
    m_deps.stand.setPositionAndSpeed(position, speed);
}

void ManualAppExecutionController::requestStart()
{
    // The stream never started (its start refused or unanswered, the page
    // shown again over a new link): the press asks for it again, and Start
    // records once the stand streams.
    if (m_deps.stand.state() == HLStandController::Ready) {
        m_startFailed = false;
        startListening();
        return;
    }
    // A stream that ends (its start failed, the stand is asked to stop it)
    // has nothing to record: a recording begun then would outlast it and
    // keep Start disabled in "Ready".
    if (m_deps.stand.state() != HLStandController::ManualMode
        || m_deps.stand.transmissionState() == HLStandController::StoppingTransmission)
        return;
    if (!m_forceValid) {
        m_deps.messages.showGaugeNotConnected();
        return;
    }
    if (!m_deps.cleaner.clear())
        return;
    // The stand transmits already: Start only begins recording.
    m_recording = true;
    m_deps.intervalBox.setEnabled(false);
    emit stateChanged(true);
}

void ManualAppExecutionController::requestStop()
{
    endRecording();
    // A crosshead still on its way to a target is halted too.
    m_deps.stand.stop();
}

void ManualAppExecutionController::endRecording()
{
    m_recording = false;
    m_intervalPending = false;
    m_deps.intervalBox.setEnabled(true);
    emit stateChanged(false);
}

void ManualAppExecutionController::requestEmergency()
{
    m_deps.stand.forceStop();
}

void ManualAppExecutionController::voidPanelTarget()
{
    if (m_deps.stand.mayBeMoving())
        m_deps.panel.voidTargetAsStandMoves();
    else
        m_deps.panel.voidTarget();
}

void ManualAppExecutionController::startListening()
{
    if (!m_deps.panel.isVisible())
        return;
    // A stream kept for a recording runs; one still listened to is asked
    // for again only when the stand left it in doubt.
    if (m_deps.stand.state() == HLStandController::ManualMode
        && (m_recording || m_deps.stand.transmissionState() != HLStandController::Listening))
        return;
    m_deps.stand.startManual(quint32(m_deps.intervalBox.value()));
}

} // namespace Ryn::Stand

#include "moc_ManualAppExecutionController.cpp"
