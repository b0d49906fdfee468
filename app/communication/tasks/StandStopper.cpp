/*
 * Runs two requests as one task: the end of the stop sends the second command, and the end of that
 * one finishes the task. The stop request keeps its status after the run, and the queries about
 * the stop read it from there. With Silence::AfterConfirmedStop an error on the stop ends the task
 * without the second command.
 */
#include "app/communication/tasks/StandStopper.h"

#include "app/communication/tasks/RequestBuilders.h"

namespace Ryn::Communication {

StandStopper::StandStopper(QObject* parent) : StandStopper(Silence::Always, parent) {}

StandStopper::StandStopper(Silence silence, QObject* parent) : IOTask(parent), m_silence(silence)
{
    // TaskManager::addStop() drops tasks that yield; this one is kept, and urged if it is the one
    // running.
    setYieldsToStop(false);
    connect(&m_stop, &CommunicationRequest::finished, this, &StandStopper::onStopFinished);
    connect(&m_stopSending, &CommunicationRequest::finished, this,
            &StandStopper::onStopSendingFinished);
}

void StandStopper::setDevice(QObject* device)
{
    m_stop.setTarget(device);
    m_stopSending.setTarget(device);
}

void StandStopper::start()
{
    Stand::prepareStop(m_stop);
    m_stop.send();
}

void StandStopper::cancel()
{
    m_stop.cancel();
    m_stopSending.cancel();
}

void StandStopper::urge()
{
    m_stop.sendAgain();
}

bool StandStopper::stopNotConfirmed() const
{
    return m_stop.hasError() && notConfirmed(m_stop.status());
}

// An error alone is not enough: Dropped, for one, gives false here.
bool StandStopper::notConfirmed(const Stand::ExecStatus& status)
{
    const quint32 kind = status.kind;
    return kind == Stand::ExecStatus::TimedOut || kind == Stand::ExecStatus::DeviceError
        || kind == Stand::ExecStatus::Failed;
}

void StandStopper::onStopFinished()
{
    if (m_silence == Silence::AfterConfirmedStop && m_stop.hasError()) {
        emit readyToRemove();
        emit finished(false, QVariant());
        return;
    }
    Stand::prepareStopSending(m_stopSending);
    m_stopSending.send();
}

void StandStopper::onStopSendingFinished()
{
    emit readyToRemove();
    // A failed stop fails the whole run, even when the second command succeeded.
    emit finished(!m_stop.hasError() && !m_stopSending.hasError(), QVariant());
}

} // namespace Ryn::Communication

#include "moc_StandStopper.cpp"
