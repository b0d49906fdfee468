/*
 * Connects four gauge signals to the run: runStarted and runStopped switch the manager,
 * measurement gives it a sample and intervalRead sets the interval. Nothing is kept here between
 * signals, so the manager alone decides whether a sample counts. The interval, the manager and the
 * decoder are held by reference and must live as long as signals can arrive.
 */
#include "app/measurement/gauge/TfInterfaceSignalDispatcher.h"

#include "app/communication/gaugeview/IOForceGaugeControllerInterface.h"
#include "app/measurement/gauge/IRunDataManager.h"
#include "common/communication/coders/IDecoder.h"
#include "common/shell/IInterval.h"

namespace Ryn {

TfInterfaceSignalDispatcher::TfInterfaceSignalDispatcher(
    IOForceGaugeControllerInterface& gauge, Common::IInterval& interval,
    Fg::IRunDataManager& manager, Common::Communication::Encoding::IDecoder& decoder,
    QObject* parent)
    : QObject(parent)
    , m_interval(interval)
    , m_manager(manager)
    , m_decoder(decoder)
{
    // Direct: each slot runs inside the emit, so the manager sees start, samples and stop in the
    // order they are emitted.
    connect(&gauge, &IOForceGaugeControllerInterface::intervalRead, this,
            &TfInterfaceSignalDispatcher::onIntervalRead, Qt::DirectConnection);
    connect(&gauge, &IOForceGaugeControllerInterface::measurement, this,
            &TfInterfaceSignalDispatcher::onMeasurement, Qt::DirectConnection);
    connect(&gauge, &IOForceGaugeControllerInterface::runStarted, this,
            &TfInterfaceSignalDispatcher::onStart, Qt::DirectConnection);
    connect(&gauge, &IOForceGaugeControllerInterface::runStopped, this,
            &TfInterfaceSignalDispatcher::onStop, Qt::DirectConnection);
}

void TfInterfaceSignalDispatcher::onIntervalRead(int value)
{
    m_interval.setInterval(value);
}

// The unit is decoded before the call because RunDataManager compares units as text.
void TfInterfaceSignalDispatcher::onMeasurement(int intervalMs, double value,
                                                const QByteArray& unit)
{
    Q_UNUSED(intervalMs)
    m_manager.onMeasurement(value, m_decoder.decode(unit));
}

void TfInterfaceSignalDispatcher::onStart()
{
    m_manager.start();
}

void TfInterfaceSignalDispatcher::onStop()
{
    m_manager.stop();
}

} // namespace Ryn

#include "moc_TfInterfaceSignalDispatcher.cpp"
