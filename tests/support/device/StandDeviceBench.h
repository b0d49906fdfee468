#pragma once

#include "app/communication/stand/NStand.h"
#include "common/communication/log/Logger.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedStand.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/CommThread.h"

#include <QStringList>

namespace TestSupport {

// The stand's device object in a communication thread, connected over a
// pseudo-terminal to a simulated stand, with short reply times. What the
// device emits is recorded in `events`, in the test thread:
// "finished(<result>,<command>)", "result(<force>,<time>)", "units(<us>)",
// "peak(<force>)", "end".
//
//   StandDeviceBench bench;
//   QVERIFY(bench.connectLink());
//   request.setTarget(bench.device);
class StandDeviceBench
{
public:
    static inline const int kReplyTimeoutMs = scaledMs(150);
    static constexpr int kResends = 1;

    // A longer reply time keeps a busy machine's late reply from being taken
    // as the answer to the next command, where a test does not time out on purpose.
    explicit StandDeviceBench(
        int replyTimeoutMs = kReplyTimeoutMs,
        int echoSilenceMs = Common::Communication::EchoChecker::kSilenceMs,
        int resends = kResends);
    ~StandDeviceBench();
    StandDeviceBench(const StandDeviceBench&) = delete;
    StandDeviceBench& operator=(const StandDeviceBench&) = delete;

    bool connectLink();
    // The command lines the stand received, without "\r\n".
    QList<QByteArray> receivedLines() const;

    PtyPair pty;
    SimulatedStand stand;
    Common::Communication::Logger log;
    CommThread comm;
    Ryn::Communication::NStand* device = nullptr;
    QObject context;  // in the test thread
    QStringList events;
};

} // namespace TestSupport
