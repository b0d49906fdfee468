/*
 * Runs a single-shot silence timer that requests an echo from the device engine when it expires.
 * Received bytes and a finished echo both start the wait afresh. Once a request is accepted the
 * timer stays stopped until one of those two signals arrives.
 */
#include "common/communication/device/EchoChecker.h"

#include "common/communication/device/DeviceEngineComposed.h"

#include <QTimer>

namespace Common::Communication {

EchoChecker::EchoChecker(DeviceEngineComposed* engine, const DevCommandInfo<>& echoRequest,
                         QObject* parent, int silenceMs)
    : QObject(parent), m_engine(engine), m_echoRequest(echoRequest), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // A coarse timer may fire a little early: never echo before the full silence.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(silenceMs);
    connect(m_timer, &QTimer::timeout, this, &EchoChecker::onTimer);
    connect(engine, &DeviceEngineComposed::echoFinished, this, &EchoChecker::onEchoFinished);
    connect(engine, &DeviceEngineComposed::receivedSomething, this,
            &EchoChecker::onReceivedSomething);
    m_timer->start();
}

bool EchoChecker::setEnabled(bool enabled)
{
    return m_enabled.exchange(enabled);
}

void EchoChecker::onEchoFinished(int)
{
    m_timer->start();
}

void EchoChecker::onReceivedSomething()
{
    m_timer->start();
}

void EchoChecker::onTimer()
{
    // With the check off, the test ends before requestOperation() is called. Restarting here keeps
    // the timer cycling while disabled, and tries a refused echo again after another full
    // interval.
    if (!m_enabled || !m_engine->requestOperation(EngineOperation::echo(m_echoRequest)))
        m_timer->start();
}

} // namespace Common::Communication

#include "moc_EchoChecker.cpp"
