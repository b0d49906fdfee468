#include "app/communication/tasks/StandStopper.h"

#include "app/communication/tasks/RequestBuilders.h"

namespace Ryn::Communication {

StandStopper::StandStopper(QObject* parent) : IOTask(parent)
{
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
    if (!m_stop.hasError())
        return false;
    // Not sent or dropped: the link is gone, or a newer stop took its place.
    const quint32 kind = m_stop.status().kind;
    return kind == Stand::ExecStatus::TimedOut || kind == Stand::ExecStatus::DeviceError
        || kind == Stand::ExecStatus::Failed;
}

void StandStopper::onStopFinished()
{
    Stand::prepareStopSending(m_stopSending);
    m_stopSending.send();
}

void StandStopper::onStopSendingFinished()
{
    emit readyToRemove();
    emit finished(!m_stop.hasError() && !m_stopSending.hasError(), QVariant());
}

} // namespace Ryn::Communication

#include "moc_StandStopper.cpp"
