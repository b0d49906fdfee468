/*
 * Builds a complete engine setup around a simulated line device and gives tests short calls to
 * drive it. Engine, uploader and links are created and deleted in the communication thread, while
 * the recorder collects the engine's signals for the test. A test usually calls connectLink()
 * first, which makes a link, hands it to the engine and requests the connection. The waiting
 * methods keep the test thread's event loop running meanwhile.
 */
#include "tests/support/device/DeviceEngineBench.h"

#include "common/communication/links/CRS232.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/TimeFactor.h"

#include <QTest>

namespace TestSupport {

using namespace Common::Communication;

DevCommandInfo<> DeviceEngineBench::request(int id, int timeoutMs, int retries)
{
    return DevCommandInfo<>(id, QVariant(), timeoutMs, retries);
}

DevCommandInfo<> DeviceEngineBench::echoRequest(int timeoutMs)
{
    return request(RecordingDeviceLayer::kEchoId, timeoutMs);
}

StandardFirmwareUploader::Timings DeviceEngineBench::fastUploads()
{
    StandardFirmwareUploader::Timings t;
    // Reply times grow with the time factor: at a factor of 2, the 500 ms for a line become 1000.
    // The settling time stays at 10 ms on any machine.
    t.bootloaderReplyMs = TestSupport::scaledMs(2000);
    t.lineReplyMs = TestSupport::scaledMs(500);
    t.finishWaitMs = TestSupport::scaledMs(200);
    t.bootloaderSettleMs = 10;
    return t;
}

DeviceEngineBench::DeviceEngineBench() : sim(pty)
{
    layer.addCommand(kPing, "PING", "PONG");
    layer.addCommand(kSlow, "SLOW", "never");
    // "SLOW" gets no answer here, so a request for it can only run into its timeout.
    sim.answer("PING", {"PONG"});
    sim.answer("SJ", {"MJ"});
    // The uploader comes first because the engine's constructor call dereferences it.
    uploader = comm.run([] { return new StandardFirmwareUploader(fastUploads()); });
    engine = comm.run([this] {
        return new DeviceEngineComposed({layer, layer, layer, *uploader, log});
    });
    // Recording starts before any link is attached, so the outcomes of the first connection are
    // included.
    recorder.record(engine, &DeviceEngineComposed::connectedToDevice, "connected");
    recorder.record(engine, &DeviceEngineComposed::disconnectedFromDevice, "disconnected");
    recorder.record(engine, &DeviceEngineComposed::couldNotConnectToDevice, "couldNotConnect");
    recorder.record(engine, &DeviceEngineComposed::droppedInterface, "dropped");
    recorder.record(engine, &DeviceEngineComposed::fwUploadFinished, "fwFinished");
    recorder.record(engine, &DeviceEngineComposed::fwUploadState, "fwState");
    recorder.record(engine, &DeviceEngineComposed::echoFinished, "echo");
    recorder.record(engine, &DeviceEngineComposed::settingsOperationFinished, "settings");
    recorder.record(engine, &DeviceEngineComposed::tibboInbandSent, "inbandSent");
    recorder.record(engine, &DeviceEngineComposed::tibboInbandNotSent, "inbandNotSent");
}

DeviceEngineBench::~DeviceEngineBench()
{
    // The engine was built on the uploader and therefore goes first. Both need the communication
    // thread still running, which holds until the members are destroyed after this body.
    comm.destroy(engine);
    comm.destroy(uploader);
}

QPointer<CInterface> DeviceEngineBench::makeLink(const QString& path)
{
    // Without a path the link leads to the simulator; another path lets a test try a different
    // port.
    const QString port = path.isEmpty() ? pty.slavePath() : path;
    return comm.run([&]() -> CInterface* {
        return new CRS232(port, 9600, QString(), nullptr, SimulatedSerialDevice::kTestSettlingTimeMs);
    });
}

QPointer<CInterface> DeviceEngineBench::attach(const QString& path)
{
    QPointer<CInterface> link = makeLink(path);
    const bool taken = comm.run([&] { return engine->setInterface(link); });
    if (!taken) {
        // A refused link still belongs to this method and has to be deleted in the thread it lives
        // in.
        comm.destroy(link);
        return nullptr;
    }
    return link;
}

bool DeviceEngineBench::connectLink()
{
    // Counting from here makes reconnecting work: with one "connected()" already recorded, the
    // wait ends at the second, not at once.
    const int before = recorder.count(QStringLiteral("connected()"));
    // A refused link ends the attempt before any connection is requested.
    if (!attach() || !engine->requestOperation(EngineOperation::connect()))
        return false;
    return QTest::qWaitFor(
        [&] { return recorder.count(QStringLiteral("connected()")) > before; }, TestSupport::scaledMs(3000));
}

bool DeviceEngineBench::run(const EngineOperation& op)
{
    return engine->requestOperation(op);
}

bool DeviceEngineBench::idle()
{
    // False means that an operation was still current when the scaled 3 seconds ran out.
    return QTest::qWaitFor([&] { return !engine->scheduler().current(); }, TestSupport::scaledMs(3000));
}

CInterface* DeviceEngineBench::engineLink()
{
    // The engine is asked in its own thread, so the answer comes after whatever that thread was
    // already handling.
    return comm.run([&] { return engine->link(); });
}

} // namespace TestSupport
