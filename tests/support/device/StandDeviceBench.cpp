/*
 * Builds a device in the communication thread, wires its signals to text entries and attaches a
 * serial link on the pty. The connections name `context` as receiver, so the lambdas run in the
 * test thread and `events` needs no lock; entries appear only while that thread's event loop runs.
 * Construction attaches no link, so connectLink() must succeed before commands can reach the
 * stand.
 */
#include "tests/support/device/StandDeviceBench.h"

#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "common/communication/links/CRS232.h"
#include "tests/support/SimulatedSerialDevice.h"

#include <QTest>

namespace TestSupport {

using Ryn::Communication::NStand;
using Ryn::Communication::Stand::StandResult;

namespace {

double forceOf(const StandResult& result)
{
    // A result without a force shows as -1, for example "peak(-1)".
    return result.force ? result.force->value : -1.0;
}

} // namespace

StandDeviceBench::StandDeviceBench(int replyTimeoutMs, int echoSilenceMs, int resends)
    : stand(pty)
{
    // Queued signals carry these types between threads, which needs them registered.
    Ryn::Communication::Stand::registerStandProtocolMetaTypes();
    NStand::Timings timings;
    timings.replyTimeoutMs = replyTimeoutMs;
    timings.echoSilenceMs = echoSilenceMs;
    timings.resends = resends;
    device = comm.run([&] { return new NStand(log, timings); });
    QObject::connect(device, &NStand::commandFinished, &context,
                     [this](int result, int command, const QVariant&) {
                         events << (QStringLiteral("finished(%1,%2)").arg(result).arg(command));
                     });
    QObject::connect(device, &NStand::resultReceived, &context, [this](const StandResult& r) {
        events << (QStringLiteral("result(%1,%2)").arg(forceOf(r)).arg(r.timeMs));
    });
    QObject::connect(device, &NStand::testEndPeak, &context, [this](const StandResult& r) {
        events << (QStringLiteral("peak(%1)").arg(forceOf(r)));
    });
    QObject::connect(device, &NStand::unitSystemChanged, &context, [this](UnitSystem us) {
        events << (QStringLiteral("units(%1)").arg(int(us)));
    });
    QObject::connect(device, &NStand::testEnd, &context,
                     [this] { events << QStringLiteral("end"); });
}

StandDeviceBench::~StandDeviceBench()
{
    // Done in the destructor's body, while the thread, the log and the pty, all members, still
    // exist.
    comm.destroy(device);
}

bool StandDeviceBench::connectLink()
{
    bool connected = false;
    // Connected before the link is attached, so that no state change is missed; once state 1 is
    // seen, a later drop does not reset the flag.
    QObject::connect(device->engineTarget(),
                     &Common::Communication::AbstractTarget::connectionStateChanged, &context,
                     [&connected](int state, int) { connected = connected || state == 1; });
    const QString port = pty.slavePath();
    auto* link = comm.run([&] {
        return new Common::Communication::CRS232(port, 9600, QString(), nullptr,
                                                 SimulatedSerialDevice::kTestSettlingTimeMs);
    });
    comm.run([&] { device->engineTarget()->attachInterface(link); });
    const bool ok = QTest::qWaitFor([&] { return connected; }, TestSupport::scaledMs(3000));
    // Drops every connection from this target to `context`, as the lambda above writes to a local
    // variable.
    QObject::disconnect(device->engineTarget(), nullptr, &context, nullptr);
    return ok;
}

QList<QByteArray> StandDeviceBench::receivedLines() const
{
    QList<QByteArray> lines;
    for (const auto& received : stand.receivedLines())
        lines.append(received.data);
    return lines;
}

} // namespace TestSupport
