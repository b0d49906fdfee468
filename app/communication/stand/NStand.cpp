/*
 * Joins the line handler, command handler, firmware uploader and one engine into a single device
 * object. Requests go in through the engine, while outcomes, results and refusals come back as
 * signals of the parts and are passed on as signals of this object. Results take a detour through
 * onResultReceived(), which tracks their units.
 */
#include "app/communication/stand/NStand.h"

#include "app/communication/stand/CommandId.h"
#include "common/communication/device/EngineOperation.h"

namespace Ryn::Communication {

using Common::Communication::DeviceEngineComposed;

NStand::NStand(Common::Communication::ILogger& logger, QObject* parent)
    : NStand(logger, Timings{}, parent)
{
}

// Every QObject member gets the device as its parent, so that moving the
// device to the communication thread moves all of it.
NStand::NStand(Common::Communication::ILogger& logger, const Timings& timings, QObject* parent)
    : QObject(parent),
      m_lineHandler(this),
      m_commandHandler(this),
      m_firmwareUploader(timings.firmware, this),
      m_engine({m_commandCreator, m_commandHandler, m_lineHandler, m_firmwareUploader, logger},
               this),
      m_engineTarget(&m_engine, this),
      m_echoChecker(&m_engine,
                    Common::Communication::DevCommandInfo<>(int(Stand::CommandId::Echo),
                                                            QVariant(), timings.replyTimeoutMs,
                                                            timings.resends),
                    this,
                    timings.echoSilenceMs),
      m_commandRequester(&m_engine, timings.replyTimeoutMs, timings.resends)
{
    // The engine was built from references to the handlers and the uploader, and the echo checker
    // and the requester from the engine's address. The class must therefore declare them in that
    // order: parts, engine, then its users.
    connect(&m_commandHandler, &StandCommandHandler::commandFinished, this,
            &NStand::commandFinished);
    connect(&m_commandHandler, &StandCommandHandler::standInfoReceived, this,
            &NStand::standInfoReceived);
    connect(&m_commandHandler, &StandCommandHandler::lateRefusal, this, &NStand::lateRefusal);
    connect(&m_lineHandler, &StandLineHandler::resultReceived, this, &NStand::onResultReceived);
    connect(&m_lineHandler, &StandLineHandler::testEndPeak, this, &NStand::testEndPeak);
    connect(&m_lineHandler, &StandLineHandler::testEnd, this, &NStand::testEnd);
    // kStrayCommand is -1, which no CommandId uses, so listeners can tell an unowned refusal from
    // one tied to a command.
    connect(&m_lineHandler, &StandLineHandler::strayRefusal, this,
            [this](int errorType) { emit lateRefusal(kStrayCommand, errorType); });
    connect(&m_engine, &DeviceEngineComposed::fwUploadFinished, this, &NStand::fwUploadFinished);
    connect(&m_engine, &DeviceEngineComposed::fwUploadProgress, this, &NStand::fwUploadProgress);
    connect(&m_engine, &DeviceEngineComposed::fwUploadState, this, &NStand::fwUploadState);
}

bool NStand::sendString(const QByteArray& bytes)
{
    return m_engine.requestOperation(Common::Communication::EngineOperation::sendBytes(bytes));
}

bool NStand::uploadFirmware(std::shared_ptr<Common::Communication::IFirmwareFileDataIterator> file)
{
    // Arming comes before the request, so it is already done whenever the engine gets to the
    // transfer.
    m_firmwareUploader.arm();
    return m_engine.requestOperation(
        Common::Communication::EngineOperation::firmwareUpload(std::move(file)));
}

bool NStand::setEchoCheckEnabled(bool on)
{
    return m_echoChecker.setEnabled(on);
}

void NStand::onResultReceived(Stand::StandResult result, UnitSystem us)
{
    // Listeners learn the new units before the first result in them.
    if (us != m_lastUnitSystem)
        emit unitSystemChanged(us);
    // Stored after the signal: a slot called directly by unitSystemChanged still reads the old
    // units from lastUnitSystem(), while one called by resultReceived reads the new ones.
    m_lastUnitSystem = us;
    emit resultReceived(result);
}

} // namespace Ryn::Communication

#include "moc_NStand.cpp"
