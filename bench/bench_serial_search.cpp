// The serial search over eight pseudo-terminals (six devices at mixed rates,
// two silent), with short probe times: all ports are searched at once, so the
// whole search should take about as long as its slowest port searched alone,
// not the sum of the ports.
#include "app/search/SearchUtilsCreator.h"
#include "common/communication/log/Logger.h"
#include "common/search/COMSearch.h"
#include "common/search/ISearchInfo.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/SimulatedStand.h"
#include "tests/support/search/FixedPortLister.h"
#include "tests/support/search/PtyInterfaceFactory.h"
#include "tests/support/search/RateGatedEndpoint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Common::Communication;

namespace {

// The search of all ports may take at most this many times the slowest lone search: with 2000 ms
// for the slowest port, 2500 ms still passes.
constexpr double kAllowedRatio = 1.25;

// Tells the search what to try on each port. The values have to fit the simulated devices that
// main sets up, or a device goes unfound and the bench fails.
class BenchFilter : public ISearchInfo
{
public:
    // Holds each rate main gives a device; a new rate in main's list belongs here as well.
    QVector<int> baudRates() const override { return {115200, 9600, 19200, 57600}; }
    SearchFlags searchFlags() const override { return {false, true, true, false, true}; }
    QVector<int> deviceTypes() const override { return {1, 0}; }
    int networkProbeType() const override { return -1; }
    bool stopsAtFound(int) const override { return true; }
    bool typesOuter() const override { return false; }
};

// One simulated port. The gate is built on the pty and the device on the gate, so the declaration
// order matters: members die in reverse, each before what it stands on. A silent port leaves both
// pointers null.
struct Port
{
    TestSupport::PtyPair pty;
    std::unique_ptr<TestSupport::RateGatedEndpoint> gate;
    std::unique_ptr<TestSupport::LineDeviceSimulator> device;
};

// Milliseconds until the serial search over `ports` reports 100, and how
// many devices it found.
qint64 searchMs(const QList<SerialPortEntry>& ports, int* found)
{
    TestSupport::PtyInterfaceFactory interfaces;
    Logger log;
    Ryn::Communication::SearchUtilsCreator::Timings replies;
    replies.replyTimeoutMs = 100;
    replies.resends = 0;
    replies.readInfoTimeoutMs = 100;
    Ryn::Communication::SearchUtilsCreator creator(interfaces, log, replies);
    BenchFilter filter;
    TestSupport::FixedPortLister lister;
    lister.ports = ports;
    // Declared after everything it is given, so it is destroyed first, while those objects still
    // exist.
    COMSearch search({creator, filter, lister, AsyncDevInfoGetter::Timings{20, 40}});
    bool done = false;
    *found = 0;
    // Latched, so a later progress value below 100 cannot undo the end.
    QObject::connect(&search, &COMSearch::progress, [&](int p) { done = done || p == 100; });
    // Counts signals, not distinct devices: a device reported twice would count as two.
    QObject::connect(&search, &COMSearch::deviceFound, [&] { ++*found; });
    QElapsedTimer timer;
    timer.start();
    search.start();
    // Waiting here runs the event loop, which queued signals need. A timeout only prints; the
    // elapsed time, then about 60000 ms, is still returned.
    if (!QTest::qWaitFor([&] { return done; }, 60000))
        std::printf("search did not end within a minute\n");
    // Read before the wait below, so the ending of the port threads is not part of the result.
    const qint64 ms = timer.elapsed();
    // Let the port threads end before the next run.
    if (!QTest::qWaitFor([&] { return search.runningPorts() == 0; }, 5000))
        std::printf("port threads still running\n");
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Gauges and stands at mixed rates, then two silent ports.
    const std::vector<std::pair<int, int>> devices = {
        {1, 9600}, {0, 115200}, {1, 19200}, {0, 57600}, {1, 115200}, {0, 9600}};
    // Held by pointer so that each Port keeps its address: the gate and the device were built on
    // objects inside it, and a growing vector moves only the pointers.
    std::vector<std::unique_ptr<Port>> ports;
    QList<SerialPortEntry> entries;
    for (int i = 0; i < 8; ++i) {
        auto port = std::make_unique<Port>();
        // Ports 6 and 7 lie past the six devices and get a bare pseudo-terminal that nothing
        // answers on.
        if (i < int(devices.size())) {
            port->gate = std::make_unique<TestSupport::RateGatedEndpoint>(port->pty,
                                                                          devices[i].second);
            // Type 1 is a gauge and 0 a stand, the same two numbers BenchFilter::deviceTypes()
            // returns.
            if (devices[i].first == 1)
                port->device = std::make_unique<TestSupport::SimulatedForceGauge>(*port->gate);
            else
                port->device = std::make_unique<TestSupport::SimulatedStand>(*port->gate);
        }
        entries.append({port->pty.slavePath(), QString(), QStringLiteral("Acme")});
        ports.push_back(std::move(port));
    }

    qint64 slowest = 0;
    qint64 sum = 0;
    // Each port is searched alone first. The largest of these times is the yardstick for the joint
    // search, and their sum shows what searching one after another would cost.
    for (const SerialPortEntry& entry : qAsConst(entries)) {
        int found = 0;
        const qint64 ms = searchMs({entry}, &found);
        std::printf("port %-12s alone: %6lld ms, %d found\n", qPrintable(entry.name),
                    static_cast<long long>(ms), found);
        slowest = std::max(slowest, ms);
        sum += ms;
    }
    int found = 0;
    const qint64 all = searchMs(entries, &found);
    std::printf("\nslowest port alone %lld ms, search of all %lld ms, sum of ports %lld ms\n",
                static_cast<long long>(slowest), static_cast<long long>(all),
                static_cast<long long>(sum));
    std::printf("search / slowest = %.2f (allowed %.2f), %d of 6 devices found\n",
                slowest > 0 ? double(all) / double(slowest) : 0.0, kAllowedRatio, found);
    // The count comes from the joint search, not from the lone ones, and must be exactly six, so a
    // quick search that misses a device fails too.
    const bool ok = found == 6 && double(all) <= kAllowedRatio * double(slowest);
    return ok ? 0 : 1;
}
