/*
 * Drives one probe through a chain of requests, in which the signal for each outcome sends the
 * next request or ends the attempt. Success and failure end the same way: both ask the probe to
 * disconnect, and its disconnectionFinished turns the stored success flag into finished(). m_step
 * records how far the chain got and, once Done, keeps late signals and timers from ending it a
 * second time. The probe is held by a weak pointer, so a step that finds it gone does nothing.
 */
#include "common/search/AsyncDevInfoGetter.h"

#include "common/search/AbstractSearchUtils.h"
#include "common/search/ISearchUtilsCreator.h"

#include <QTimer>

namespace Common::Communication {

AsyncDevInfoGetter::AsyncDevInfoGetter(ISearchUtilsCreator& creator, int deviceType,
                                       const ConnectionInfo& connection, QObject* parent)
    : AsyncDevInfoGetter(creator, deviceType, connection, Timings(), parent)
{
}

AsyncDevInfoGetter::AsyncDevInfoGetter(ISearchUtilsCreator& creator, int deviceType,
                                       const ConnectionInfo& connection, const Timings& timings,
                                       QObject* parent)
    : QObject(parent),
      m_creator(creator),
      m_deviceType(deviceType),
      m_connection(connection),
      m_deferredSuccessTimer(new QTimer(this)),
      m_beforeReadInfoTimer(new QTimer(this))
{
    // As children of the getter, both timers move with it to another thread and are deleted with
    // it.
    m_deferredSuccessTimer->setSingleShot(true);
    m_deferredSuccessTimer->setInterval(timings.deferredSuccessMs);
    m_beforeReadInfoTimer->setSingleShot(true);
    m_beforeReadInfoTimer->setInterval(timings.beforeReadInfoMs);
    connect(m_deferredSuccessTimer, &QTimer::timeout, this,
            &AsyncDevInfoGetter::onDeferredSuccessTimer);
    connect(m_beforeReadInfoTimer, &QTimer::timeout, this,
            &AsyncDevInfoGetter::onBeforeReadInfoTimer);
}

void AsyncDevInfoGetter::start()
{
    AbstractSearchUtils* probe = m_creator.createSearchUtils(m_deviceType, m_connection);
    if (!probe) {
        // Nothing to probe with: a failure whose reason logs no line,
        // reported from the event loop like every other outcome.
        m_reason = NoProbe;
        m_step = Done;
        QMetaObject::invokeMethod(this, [this] { emit finished(false); }, Qt::QueuedConnection);
        return;
    }
    // The probe comes without a parent; from here on it is deleted with the getter, even when the
    // attempt is cut short.
    probe->setParent(this);
    m_probe = probe;
    m_description = probe->description();
    // Direct connections run these slots inside the probe's emit, so the next request may go out
    // before that emit returns.
    connect(probe, &AbstractSearchUtils::readingInfoFinished, this,
            &AsyncDevInfoGetter::onReadInfoFinished, Qt::DirectConnection);
    connect(probe, &AbstractSearchUtils::disconnectionFinished, this,
            &AsyncDevInfoGetter::onDisconnectionFinished, Qt::DirectConnection);
    connect(probe, &AbstractSearchUtils::deviceConnectionFinished, this,
            &AsyncDevInfoGetter::onConnectionFinished, Qt::DirectConnection);
    connect(probe, &AbstractSearchUtils::checkPresenceFinished, this,
            &AsyncDevInfoGetter::onCheckPresenceFinished, Qt::DirectConnection);
    connect(probe, &AbstractSearchUtils::checkEchoFinished, this,
            &AsyncDevInfoGetter::onCheckEchoFinished, Qt::DirectConnection);
    connect(probe, &AbstractSearchUtils::stopSendingFinished, this,
            &AsyncDevInfoGetter::onStopSendingFinished, Qt::DirectConnection);
    // Comes last, so that no outcome can be reported before its slot is connected.
    probe->connectToDevice();
}

void AsyncDevInfoGetter::sendStep(Step step, bool (AbstractSearchUtils::*request)())
{
    if (!m_probe)
        return;
    // The step advances only when the probe accepted the request; a refusal ends the attempt with
    // RequestRefused.
    if ((m_probe->*request)())
        m_step = step;
    else
        fail(RequestRefused);
}

void AsyncDevInfoGetter::sendPresenceCheck()
{
    sendStep(PresenceSent, &AbstractSearchUtils::checkPresence);
}

void AsyncDevInfoGetter::sendStopSendingCommand()
{
    sendStep(StopSendingSent, &AbstractSearchUtils::requestStopSending);
}

void AsyncDevInfoGetter::sendEcho()
{
    sendStep(EchoSent, &AbstractSearchUtils::checkEcho);
}

void AsyncDevInfoGetter::sendReadInfo()
{
    sendStep(ReadInfoSent, &AbstractSearchUtils::readDevInfo);
}

// Only begins the ending; finished(false) is emitted from onDisconnectionFinished(). If the probe
// is not connected, that may happen inside this call, so callers do nothing more after it.
void AsyncDevInfoGetter::fail(Reason reason)
{
    m_reason = reason;
    if (m_step == Done || !m_probe)
        return;
    m_success = false;
    m_probe->disconnectFromDevice();
}

void AsyncDevInfoGetter::onConnectionFinished(bool success)
{
    if (success)
        sendPresenceCheck();
    else
        fail(ConnectionFailed);
}

// The step goes 2, 3, 4 for a probe that needs the stop request and straight from 2 to 4 for one
// that does not.
void AsyncDevInfoGetter::onCheckPresenceFinished(bool success)
{
    if (!success)
        fail(NoAnswer);
    else if (m_probe && m_probe->needsStopSending())
        sendStopSendingCommand();
    else
        sendEcho();
}

void AsyncDevInfoGetter::onStopSendingFinished(bool success)
{
    if (success)
        sendEcho();
    else
        fail(StopSendingFailed);
}

void AsyncDevInfoGetter::onCheckEchoFinished(bool success)
{
    if (!success) {
        fail(NoAnswer);
        return;
    }
    // No request is under way during this pause, 700 ms by default; the timer's slot sends the
    // next one.
    m_step = WaitingBeforeReadInfo;
    m_beforeReadInfoTimer->start();
}

void AsyncDevInfoGetter::onBeforeReadInfoTimer()
{
    sendReadInfo();
}

void AsyncDevInfoGetter::onReadInfoFinished(bool success)
{
    if (!success) {
        fail(ReadInfoFailed);
        return;
    }
    // Copied now because the probe is deleted after disconnecting, while deviceInfo() must still
    // answer.
    if (m_probe)
        m_deviceInfo = m_probe->deviceInfo();
    // m_success stays false until this timer fires, so a disconnection reported in the meantime
    // counts as a failure.
    m_deferredSuccessTimer->start();
}

void AsyncDevInfoGetter::onDeferredSuccessTimer()
{
    if (m_step == Done || !m_probe)
        return;
    m_success = true;
    m_probe->disconnectFromDevice();
}

void AsyncDevInfoGetter::onDisconnectionFinished()
{
    if (m_step == Done)
        return;
    // This slot runs inside the probe's own signal, so the probe may only be deleted once control
    // is back in the event loop.
    if (m_probe)
        m_probe->deleteLater();
    // Set before the signal, so that receivers see the final step and a repeated disconnection is
    // ignored.
    m_step = Done;
    emit finished(m_success);
}

} // namespace Common::Communication

#include "moc_AsyncDevInfoGetter.cpp"
