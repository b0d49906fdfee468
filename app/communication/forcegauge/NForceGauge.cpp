/*
 * Assembles the gauge's command set, line handler, firmware uploader and echo checker around one
 * engine and passes their results on as the device's own signals. Strings and firmware go down as
 * operations requested of the engine; results come back through the connections made in the
 * constructor. Interval and unit arrive separately from the samples, so the last of each is kept
 * here and attached to each sample.
 */
#include "app/communication/forcegauge/NForceGauge.h"

namespace Ryn::Communication {

using Common::Communication::DevCommandInfo;

NForceGauge::NForceGauge(Common::Communication::ILogger& logger, QObject* parent)
    : NForceGauge(logger, Timings{}, parent)
{
}

// Every QObject member gets the device as its parent, so that moving the
// device to the communication thread moves all of it.
NForceGauge::NForceGauge(Common::Communication::ILogger& logger, const Timings& timings,
                         QObject* parent)
    : QObject(parent),
      m_sdReads(this),
      m_commandCreator(&m_sdReads),
      m_commandHandler(this),
      m_lineHandler(this),
      m_firmwareUploader(timings.firmware, this),
      m_engine({m_commandCreator, m_commandHandler, m_lineHandler, m_firmwareUploader, logger},
               this),
      m_engineTarget(&m_engine, this),
      m_echoChecker(&m_engine, DevCommandInfo<>(Fg::Echo), this, timings.echoSilenceMs),
      m_commandTarget(&m_engine)
{
    // By here the members exist in the header's declaration order: the engine follows the creator,
    // handlers and uploader it is given and is destroyed before them, so reordering those fields
    // would hand it unbuilt objects.
    connect(&m_commandHandler, &ForceGaugeCommandHandler::commandFinished, this,
            &NForceGauge::commandFinished);
    connect(&m_commandHandler, &ForceGaugeCommandHandler::intervalChanged, this,
            &NForceGauge::onIntervalChanged);
    connect(&m_lineHandler, &ForceGaugeLineHandler::measurement, this,
            &NForceGauge::onMeasurement);
    connect(&m_lineHandler, &ForceGaugeLineHandler::unitChanged, this,
            &NForceGauge::onUnitChange);
    connect(&m_engine, &Common::Communication::DeviceEngineComposed::fwUploadFinished, this,
            &NForceGauge::fwUploadFinished);
    connect(&m_engine, &Common::Communication::DeviceEngineComposed::fwUploadProgress, this,
            &NForceGauge::fwUploadProgress);
    connect(&m_engine, &Common::Communication::DeviceEngineComposed::fwUploadState, this,
            &NForceGauge::fwUploadState);
}

bool NForceGauge::setEchoCheckEnabled(bool on)
{
    return m_echoChecker.setEnabled(on);
}

bool NForceGauge::sendString(const QByteArray& bytes)
{
    return m_engine.requestOperation(Common::Communication::EngineOperation::sendBytes(bytes));
}

bool NForceGauge::uploadFirmware(
    std::shared_ptr<Common::Communication::IFirmwareFileDataIterator> file)
{
    return m_engine.requestOperation(
        Common::Communication::EngineOperation::firmwareUpload(std::move(file)));
}

void NForceGauge::onUnitChange(QByteArray unit)
{
    m_unit = unit;
    emit unitChanged(unit);
}

void NForceGauge::onMeasurement(double value)
{
    // Until an interval or unit has arrived, samples carry 0 and an empty unit. With interval 100
    // and unit "N", a sample of -1.5 goes out as measurement(100, -1.5, "N").
    emit measurement(m_interval, value, m_unit);
}

void NForceGauge::onIntervalChanged(int interval)
{
    m_interval = interval;
    emit intervalRead(interval);
}

} // namespace Ryn::Communication

#include "moc_NForceGauge.cpp"
