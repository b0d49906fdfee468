#include "app/communication/controllers/HLForcemeterController.h"

#include "app/communication/forcegauge/NForceGauge.h"
#include "common/communication/engine/CommandEngine.h"
#include "common/communication/engine/UniversalRequester.h"
#include "common/communication/firmware/FirmwareProgressBroker.h"
#include "common/communication/firmware/S19FirmwareFileDataIterator.h"
#include "common/communication/firmware/StandardFirmwareUploaderFactory.h"
#include "common/communication/records/ConnectionInfo.h"

#include <functional>
#include <memory>
#include <utility>

namespace Ryn {

using Communication::NForceGauge;
namespace Fg = Communication::Fg;

namespace {

// The connection's identity read as the connection layer asks for it; the
// controller decides when it goes out.
class DeferredRequester : public Common::Communication::IUniversalRequester
{
public:
    DeferredRequester(std::function<bool()> send, int commandId)
        : m_send(std::move(send)), m_commandId(commandId)
    {
    }

    bool send() override { return m_send(); }
    int commandId() const override { return m_commandId; }

private:
    std::function<bool()> m_send;
    int m_commandId;
};

} // namespace

HLForcemeterController::HLForcemeterController(QObject* parent)
    : HLForcemeterController(Communication::GaugeRequestTimings{}, parent)
{
}

HLForcemeterController::HLForcemeterController(const Communication::GaugeRequestTimings& timings,
                                               QObject* parent)
    : QObject(parent), m_timings(timings)
{
    m_starter.setTimings(timings);
    m_stopper.setTimings(timings);
    connect(&m_starter, &Communication::ForcemeterStarter::finished, this,
            &HLForcemeterController::onStarterFinished);
    connect(&m_starter, &Communication::ForcemeterStarter::intervalRead, this,
            &HLForcemeterController::intervalRead);
    connect(&m_stopper, &ForcemeterStopper::finished, this,
            &HLForcemeterController::onStopperFinished);
}

HLForcemeterController::~HLForcemeterController() = default;

void HLForcemeterController::setDevice(NForceGauge* device)
{
    m_device = device;
    m_starter.setDevice(device);
    m_stopper.setDevice(device);

    connect(device, &NForceGauge::measurement, this, &HLForcemeterController::onSample);
    connect(device, &NForceGauge::measurement, this, &HLForcemeterController::measurement);
    connect(device, &NForceGauge::intervalRead, this, &HLForcemeterController::intervalRead);
    connect(device->engineTarget(), &Common::Communication::AbstractTarget::connectionStateChanged,
            this, [this](int state, int) { onDeviceStateChanged(state); });
    connect(device, &NForceGauge::commandFinished, this,
            &HLForcemeterController::onCommandFinished);
    connect(&device->sdReads(), &Communication::SdReadControl::progress, this,
            &HLForcemeterController::onSdReadProgress);

    m_identity = std::make_unique<Common::Communication::UniversalRequester<NForceGauge::Request>>(
        device->commandTarget(),
        NForceGauge::Request(Fg::ReadDeviceInfo, QVariant(),
                             m_timings.infoTimeoutMs.value_or(kInfoTimeoutMs), 0));
    m_deviceInfoGetter.setCommand(
        new DeferredRequester([this] { return requestIdentity(); }, Fg::ReadDeviceInfo));
    connect(device, &NForceGauge::commandFinished, &m_deviceInfoGetter,
            &Common::Communication::SingleRequestConnectionDeviceInfoGetter::onCommandFinished);
}

// ---- interface operations

void HLForcemeterController::onDisconnected()
{
    // Whoever waits for the end of a run or of an SD read hears of it once,
    // before the state text goes blank.
    switch (m_state) {
    case Running:
    case StreamUnknown:
        emit stopped();
        break;
    case Stopping:
        // The opening's stop ends no run.
        if (!m_opening)
            emit stopped();
        tellSamplesOutsideRun();
        break;
    case ReadingSdList:
        emit sdFileNameReadFinish(false);
        break;
    case ReadingSdFile:
        emit sdFileData(false, {});
        break;
    default:
        break;
    }
    m_opening = false;
    m_identityWanted = false;
    m_sinceStop.invalidate();
    setState(None);
    m_sdTicket = 0;
    m_sdCalledOff = false;
    // A run cut short would otherwise keep its connection (a second start
    // would hear each reply twice) or stay running and refuse the next one.
    m_starter.reset();
    m_stopper.reset();
}

int HLForcemeterController::availability() const
{
    if (m_state == None)
        return OfflineOnly;
    return m_state == Ready ? IFirmwareUploadAvailability::Ready : Busy;
}

bool HLForcemeterController::upload(const QByteArray& fileBytes,
                                    Common::Communication::FirmwareProgressBroker* broker)
{
    if (m_state != Ready || !m_device)
        return false;
    auto file = std::make_shared<Common::Communication::S19FirmwareFileDataIterator>(fileBytes);
    // Without a line to write the uploader can only fail, and the link
    // would be dropped for nothing.
    if (file->isEmpty())
        return false;
    setState(UploadingFirmware);
    if (broker) {
        // Unique: the same receiver over several uploads hears each end once.
        using Broker = Common::Communication::FirmwareProgressBroker;
        connect(m_device, &NForceGauge::fwUploadFinished, broker, &Broker::onFinish,
                Qt::UniqueConnection);
        connect(m_device, &NForceGauge::fwUploadProgress, broker, &Broker::onProgress,
                Qt::UniqueConnection);
        connect(m_device, &NForceGauge::fwUploadState, broker, &Broker::onStateChange,
                Qt::UniqueConnection);
    }
    const bool accepted = m_device->uploadFirmware(file);
    if (!accepted)
        setState(Ready);
    return accepted;
}

bool HLForcemeterController::uploadOffline(const QByteArray& fileBytes,
                                           const Common::Communication::ConnectionInfo& connection,
                                           bool useBootloader,
                                           Common::Communication::FirmwareProgressBroker* broker)
{
    if (m_state != None || !connection.hasSerial())
        return false;
    auto file = std::make_shared<Common::Communication::S19FirmwareFileDataIterator>(fileBytes);
    Common::Communication::StandardFirmwareUploaderFactory factory;
    return m_offlineUploader.startUpload(file, factory, connection, useBootloader, broker);
}

bool HLForcemeterController::sendString(const QByteArray& bytes)
{
    return m_state != None && m_device && m_device->sendString(bytes);
}

void HLForcemeterController::setConnectionCheck(bool on)
{
    if (m_device)
        m_device->setEchoCheckEnabled(on);
}

void HLForcemeterController::requestStateText()
{
    emit stateText(stateTextNow());
}

// ---- operations

void HLForcemeterController::start()
{
    if (m_state != Ready && m_state != StreamUnknown)
        return;
    m_startFrom = m_state;
    setState(Starting);
    m_starter.setBaudRate(m_baudRate);
    m_starter.start();
}

void HLForcemeterController::stop()
{
    if (m_state != Running && m_state != StreamUnknown)
        return;
    beginStop();
}

void HLForcemeterController::beginStop()
{
    setState(Stopping);
    m_sinceStop.start();
    m_lastSampleAfterStop = -1;
    m_stopper.stop();
}

bool HLForcemeterController::requestSdFileList()
{
    return requestSd(Fg::SdFileList, QVariant(), ReadingSdList);
}

bool HLForcemeterController::requestSdFile(const QByteArray& name)
{
    if (m_state != Ready || !m_device)
        return false;
    const int ticket = m_device->sdReads().nextTicket();
    if (!requestSd(Fg::SdReadFile, Communication::SdReadControl::argument(name, ticket),
                   ReadingSdFile))
        return false;
    m_sdTicket = ticket;
    m_sdCalledOff = false;
    m_sdLines = 0;
    m_sdLinesExpected = -1;
    return true;
}

bool HLForcemeterController::cancelSdFile()
{
    if (m_state != ReadingSdFile || m_sdCalledOff || !m_device)
        return false;
    m_device->sdReads().callOffIssued();
    m_sdCalledOff = true;
    setState(m_state);
    return true;
}

bool HLForcemeterController::requestSd(int command, const QVariant& argument, State reading)
{
    if (m_state != Ready || !m_device)
        return false;
    if (!m_device->commandTarget()->requestCommand(
            NForceGauge::Request(static_cast<Fg::CommandId>(command), argument),
            m_timings.replyTimeoutMs, m_timings.resends))
        return false;
    setState(reading);
    return true;
}

// ---- reactions

void HLForcemeterController::onStarterFinished(bool success)
{
    // An outcome that arrives after a disconnection is no start of this link.
    if (m_state != Starting)
        return;
    if (success) {
        setState(Running);
        emit started();
        return;
    }
    setState(m_startFrom);
    switch (m_starter.error()) {
    case Communication::ForcemeterStarter::BaudIntervalError:
        emit baudIntervalError(m_starter.interval(), m_starter.baudRate());
        break;
    case Communication::ForcemeterStarter::StartError:
        emit startError();
        break;
    case Communication::ForcemeterStarter::QueryIntervalError:
        emit queryIntervalError();
        break;
    case Communication::ForcemeterStarter::NoError:
        break;
    }
}

void HLForcemeterController::onStopperFinished(bool success)
{
    if (m_state != Stopping)
        return;
    const bool opening = m_opening;
    m_opening = false;
    if (success) {
        setState(Ready);
        if (!opening)
            emit stopped();
    } else {
        // A lost "Me0" is no stream going on: only samples tell.
        setState(streamsOn() ? Running : StreamUnknown);
        emit stopError();
    }
    if (opening) {
        endOpening();
        tellSamplesOutsideRun();
    }
}

void HLForcemeterController::tellSamplesOutsideRun()
{
    if (const int count = std::exchange(m_samplesAtOpening, 0); count > 0)
        emit samplesOutsideRun(count);
}

void HLForcemeterController::endOpening()
{
    if (!std::exchange(m_identityWanted, false) || m_identity->send())
        return;
    // Refused: the connection must hear that its identity read ended.
    m_deviceInfoGetter.onCommandFinished(Common::Communication::CommandEngine::Failed,
                                         Fg::ReadDeviceInfo, QVariant());
}

bool HLForcemeterController::requestIdentity()
{
    // Asked before the connection reached the controller, the read waits
    // for the opening all the same.
    if (!m_opening && m_state != None)
        return m_identity && m_identity->send();
    m_identityWanted = true;
    return true;
}

void HLForcemeterController::onSample()
{
    // No run takes them: a gauge found streaming is not measuring for us.
    if (m_opening)
        ++m_samplesAtOpening;
    if (m_sinceStop.isValid())
        m_lastSampleAfterStop = m_sinceStop.elapsed();
    if (m_state == StreamUnknown)
        setState(Running);
}

bool HLForcemeterController::streamsOn() const
{
    // Lines already on their way when the stop went out arrive within a
    // fraction of the reply time; a gauge that took the stop sends none later.
    const int replyMs = m_timings.replyTimeoutMs.value_or(
        Common::Communication::CommandEngine::kDefaultReplyTimeoutMs);
    return m_lastSampleAfterStop > replyMs / 2;
}

void HLForcemeterController::forcemeterReady()
{
    setState(Ready);
}

void HLForcemeterController::onDeviceStateChanged(int state)
{
    if (state == 1) {
        // A gauge left streaming (its cable pulled mid-stream, a program
        // gone) would fill the identity read, keep the keep-alive quiet and
        // pass for ready: it is stopped first, as the search's probe does.
        // An identity read asked already (the connection heard first) waits.
        m_opening = true;
        m_samplesAtOpening = 0;
        beginStop();
        return;
    }
    if (state == 2)
        onDisconnected();
}

void HLForcemeterController::onCommandFinished(int result, int command, QVariant resp)
{
    // Only the SD command itself ends the read: an echo or identity request
    // that finishes meanwhile would otherwise drop the reply the reader waits for.
    if (m_state == ReadingSdList && command == Fg::SdFileList) {
        if (result == 1) {
            for (const QByteArray& name : resp.value<QList<QByteArray>>())
                emit sdFileNameEntry(name);
        }
        emit sdFileNameReadFinish(result == 1);
        setState(Ready);
    } else if (m_state == ReadingSdFile && command == Fg::SdReadFile) {
        // A file called off is not given, even when its last line was in.
        const bool success = result == 1 && !m_sdCalledOff;
        const QList<QByteArray> data =
            success ? resp.value<QList<QByteArray>>() : QList<QByteArray>();
        m_sdTicket = 0;
        m_sdCalledOff = false;
        emit sdFileData(success, data);
        setState(Ready);
    }
}

void HLForcemeterController::onSdReadProgress(int ticket, int linesReceived, int linesExpected)
{
    if (m_state == ReadingSdFile && ticket == m_sdTicket) {
        m_sdLines = linesReceived;
        m_sdLinesExpected = linesExpected;
        emit sdFileProgress(linesReceived, linesExpected);
    }
}

// ---- helpers

void HLForcemeterController::setState(State state)
{
    m_state = state;
    emit stateText(stateTextNow());
}

QString HLForcemeterController::stateTextNow() const
{
    switch (m_state) {
    case Ready: return tr("Ready");
    case Starting: return tr("Starting");
    case Running: return tr("Running");
    case Stopping: return tr("Stopping");
    case UploadingFirmware: return tr("Uploading firmware");
    case StreamUnknown: return tr("Stream state unknown");
    case ReadingSdList: return tr("Reading SD card");
    case ReadingSdFile:
        return m_sdCalledOff ? tr("Receiving the rest of a cancelled SD card file")
                             : tr("Reading SD card");
    default: return QString();
    }
}

QString HLForcemeterController::busyText() const
{
    switch (m_state) {
    case ReadingSdList:
        return tr("The gauge is sending the list of its SD card's files.");
    case ReadingSdFile: {
        // The gauge cannot be told to stop a file: the rest comes all the same.
        if (!m_sdCalledOff)
            return tr("The gauge is sending a file from its SD card.");
        const QString expected =
            m_sdLinesExpected < 0 ? QStringLiteral("?") : QString::number(m_sdLinesExpected);
        return tr("The gauge is still sending the rest of a cancelled SD card file (%1 of %2 "
                  "lines); it takes the next command once the file has come.")
            .arg(QString::number(m_sdLines), expected);
    }
    default:
        return QString();
    }
}

} // namespace Ryn

#include "moc_HLForcemeterController.cpp"
