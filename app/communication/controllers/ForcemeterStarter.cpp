/*
 * Drives a two-command exchange with the gauge, each step set off by the reply to the one before.
 * start() subscribes to the device and sends QueryInterval; commandFinished() checks that reply,
 * sends StartSending and judges its outcome. Every run ends by unsubscribing: fail() and succeed()
 * then emit finished(), while reset() stays silent.
 */
#include "app/communication/controllers/ForcemeterStarter.h"

#include "app/communication/forcegauge/NForceGauge.h"
#include "app/communication/tasks/BaudRateFitsInterval.h"

namespace Ryn::Communication {

void ForcemeterStarter::start()
{
    if (m_running || !m_device)
        return;
    m_error = NoError;
    m_running = true;
    // Unique: a run that was cut short must not leave a second delivery behind.
    connect(m_device, &NForceGauge::commandFinished, this, &ForcemeterStarter::commandFinished,
            Qt::UniqueConnection);
    // A request refused at once emits finished(false) before start() returns, so the caller must
    // be prepared for the outcome beforehand.
    if (!request(Fg::QueryInterval))
        fail(QueryIntervalError);
}

void ForcemeterStarter::reset()
{
    stopListening();
    m_running = false;
    m_error = NoError;
}

void ForcemeterStarter::commandFinished(int result, int command, QVariant resp)
{
    if (!m_running || command != m_awaited)
        return;
    if (command == Fg::StartSending) {
        if (result == 1)
            succeed();
        else
            fail(StartError);
        return;
    }
    bool isInt = false;
    const int interval = resp.toInt(&isInt);
    // A successful reply that does not convert to an integer also fails the query, and m_interval
    // keeps its previous value.
    if (result != 1 || !isInt) {
        fail(QueryIntervalError);
        return;
    }
    m_interval = interval;
    if (m_baudRate > 0 && !baudRateFitsInterval(m_baudRate, m_interval)) {
        fail(BaudIntervalError);
        return;
    }
    emit intervalRead(m_interval);
    if (!request(Fg::StartSending))
        fail(StartError);
}

bool ForcemeterStarter::request(int command)
{
    m_awaited = command;
    return m_device->commandTarget()->requestCommand(
        NForceGauge::Request(static_cast<Fg::CommandId>(command)), m_timings.replyTimeoutMs,
        m_timings.resends);
}

void ForcemeterStarter::fail(Error error)
{
    // Error and running flag are settled before the signal, so a slot can read error() or call
    // start() again.
    m_error = error;
    stopListening();
    m_running = false;
    emit finished(false);
}

void ForcemeterStarter::succeed()
{
    stopListening();
    m_running = false;
    m_error = NoError;
    emit finished(true);
}

void ForcemeterStarter::stopListening()
{
    m_awaited = -1;
    if (m_device)
        disconnect(m_device, &NForceGauge::commandFinished, this,
                   &ForcemeterStarter::commandFinished);
}

} // namespace Ryn::Communication

#include "moc_ForcemeterStarter.cpp"
