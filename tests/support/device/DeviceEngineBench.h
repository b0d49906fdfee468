#pragma once

#include "common/communication/commands/DevCommandInfo.h"
#include "common/communication/device/DeviceEngineComposed.h"
#include "common/communication/firmware/StandardFirmwareUploader.h"
#include "common/communication/log/Logger.h"
#include "tests/support/LineDeviceSimulator.h"
#include "tests/support/PtyPair.h"
#include "tests/support/device/CommThread.h"
#include "tests/support/device/RecordingDeviceLayer.h"
#include "tests/support/device/SignalRecorder.h"

#include <QPointer>

namespace TestSupport {

// A device engine on a real communication thread serving a line device on a
// pty, with the engine's outcomes recorded in the test thread in arrival
// order ("connected()", "echo(1)", "fwFinished(0)", ...).
//
//   DeviceEngineBench bench;
//   QVERIFY(bench.connectLink());
//   QVERIFY(bench.run(EngineOperation::command(DeviceEngineBench::request(kPing))));
//   QTRY_COMPARE(bench.layer.events(), QStringList({"succeeded:1"}));
struct DeviceEngineBench
{
    static constexpr int kPing = 1;   // "PING" answered "PONG"
    static constexpr int kSlow = 2;   // "SLOW", never answered
    static constexpr int kUnknown = 99;

    static Common::Communication::DevCommandInfo<> request(int id, int timeoutMs = 1000,
                                                           int retries = 0);
    static Common::Communication::DevCommandInfo<> echoRequest(int timeoutMs = 500);
    static Common::Communication::StandardFirmwareUploader::Timings fastUploads();

    DeviceEngineBench();
    ~DeviceEngineBench();

    // A serial link built in the communication thread and handed to the
    // engine; null when the engine refused it (the link is then deleted).
    QPointer<Common::Communication::CInterface> attach(const QString& path = {});
    // A link made in the communication thread, not yet given to anyone.
    QPointer<Common::Communication::CInterface> makeLink(const QString& path = {});
    bool connectLink();
    bool run(const Common::Communication::EngineOperation& op);
    // Waits until no operation is current.
    bool idle();
    Common::Communication::CInterface* engineLink();

    PtyPair pty;
    LineDeviceSimulator sim;
    RecordingDeviceLayer layer;
    Common::Communication::Logger log;
    CommThread comm;
    Common::Communication::StandardFirmwareUploader* uploader = nullptr;
    Common::Communication::DeviceEngineComposed* engine = nullptr;
    SignalRecorder recorder;
};

} // namespace TestSupport
