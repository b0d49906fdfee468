/*
 * Runs whole network searches over loopback and tests the progress values, log lines and found
 * records they report. Bench owns the search with all it depends on and collects what its signals
 * deliver; simulated modules on a shared segment and a plain TCP peer play the network.
 * Interfaces, old address pairs and the direct connection have to be prepared before start.
 * Progress then counts the ticks, stays at 99 while checks are unfinished and ends with 100, the
 * value the tests wait for.
 */
#include "app/search/SearchUtilsCreator.h"
#include "common/communication/links/MacIpMapper.h"
#include "common/communication/links/ServersManager.h"
#include "common/communication/log/Logger.h"
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/modules/TibboBaudChangeInfo.h"
#include "common/search/network/NetworkSearch.h"
#include "tests/support/LoopbackTcpPeer.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/modules/FixedNetworkInterfaceLister.h"
#include "tests/support/modules/LoopbackModuleEnvironment.h"
#include "tests/support/modules/SimulatedModuleSegment.h"
#include "tests/support/modules/SimulatedTibboModule.h"
#include "tests/support/search/LanInterfaceFactory.h"
#include "tests/support/search/ShortProbeReplies.h"
#include "tests/support/search/NetworkSearchInfo.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Common::Communication::DeviceConnectionInfo;
using Common::Communication::NetworkSearch;
using TestSupport::LoopbackTcpPeer;
using TestSupport::SimulatedForceGauge;
using TestSupport::SimulatedModuleSegment;
using TestSupport::SimulatedTibboModule;

namespace {

// Has to equal the number of ticks the search counts, as the expected progress values are worked
// out from it.
constexpr int kTicks = 80;

// A Tibbo module in server mode on a loopback address, its data port a TCP
// peer on the same address; a force gauge behind it when asked for.
struct Module
{
    // Management port 0 picks a free port. A second module must be given the port of the first,
    // because the search is set up with one port for all modules.
    Module(const QHostAddress& address, quint16 managementPort, bool withGauge)
        : sim(address, managementPort), data(address, 0)
    {
        sim.setSetting("PN", QByteArray::number(data.port()));
        sim.setMac(0x020000000000ULL + (address.toIPv4Address() & 0xFF));
        if (withGauge)
            gauge = std::make_unique<SimulatedForceGauge>(data);
    }

    QString text() const
    {
        return QStringLiteral("LAN (%1,%2)").arg(sim.address().toString()).arg(data.port());
    }

    SimulatedTibboModule sim;
    LoopbackTcpPeer data;
    // Null unless a gauge was asked for, so a test that reads receivedLines must build its module
    // with one.
    std::unique_ptr<SimulatedForceGauge> gauge;
};

// The network half of a search over loopback, with short timings.
struct Bench
{
    // setup() runs in the initializer list, before search exists, and may touch only members
    // declared above it; it uses lister. The progress spy is attached here, so it also catches
    // values reported from within start().
    explicit Bench(quint16 tibboPort)
        : creator(interfaces, log, TestSupport::shortProbeReplies())
        , search(NetworkSearch::Deps{creator, info, baudInfo, log, mapper, servers}, setup(tibboPort))
        , progress(&search, &NetworkSearch::progress)
    {
        QObject::connect(&search, &NetworkSearch::newLogLine,
                         [this](const QString& line) { lines.append(line); });
        QObject::connect(&search, &NetworkSearch::deviceFound, [this](const QVariant& record) {
            found.append(record.value<DeviceConnectionInfo>());
        });
    }

    NetworkSearch::Setup setup(quint16 tibboPort)
    {
        NetworkSearch::Setup setup;
        setup.tickMs = 5;
        setup.retryMs = 20;
        // The search gets a pointer to the member, so a test can still change the interface list
        // between building the bench and calling start.
        setup.lister = &lister;
        setup.deferralMs = 200;
        setup.checks.env = TestSupport::loopbackModuleEnvironment(tibboPort);
        setup.checks.probeTimings = {20, 20};
        return setup;
    }

    QList<int> progressValues() const
    {
        QList<int> values;
        for (const QList<QVariant>& report : progress)
            values.append(report.first().toInt());
        return values;
    }

    // Waits in short steps that run the event loop, without which the search would not move on.
    // The last look at the values also counts a 100 that came during the final wait.
    bool ended(int timeoutMs = TestSupport::scaledMs(15000))
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!progressValues().contains(100) && !deadline.hasExpired())
            QTest::qWait(10);
        return progressValues().contains(100);
    }

    Common::Communication::Logger log;
    TestSupport::LanInterfaceFactory interfaces;
    Ryn::Communication::SearchUtilsCreator creator;
    TestSupport::NetworkSearchInfo info;
    Common::Communication::TibboBaudChangeInfo baudInfo;
    Common::Communication::MacIpMapper mapper;
    Common::Communication::ServersManager servers;
    TestSupport::FixedNetworkInterfaceLister lister;
    // Declared below everything its Deps and Setup refer to, so it is built after them and
    // destroyed before them.
    NetworkSearch search;
    QSignalSpy progress;
    QStringList lines;
    QList<DeviceConnectionInfo> found;
};

} // namespace

class TestNetworkSearch : public QObject
{
    Q_OBJECT

private slots:
    void progressCountsTicksThenWaitsForChecks();
    void noNetworkAndNoDirectConnectionEndAtOnce();
    void modulesBecomeChecksOrUnreachableRecords();
    void stopEndsCountingAndIgnoresLateModules();
};

void TestNetworkSearch::progressCountsTicksThenWaitsForChecks()
{
    Bench bench(1);
    bench.search.start();
    QVERIFY(bench.ended());

    QList<int> expected;
    // Integer division makes ticks 1, 2, 3 and 4 give 1, 2, 3 and 5, and tick 79 gives 98. Tick 80
    // would give 100, which is kept for the real end, so 99 stands in its place.
    for (int tick = 1; tick < kTicks; ++tick)
        expected.append(tick * 100 / kTicks);
    expected << 99 << 100;
    QCOMPARE(bench.progressValues(), expected);
    QCOMPARE(expected.at(kTicks - 2), 98);
    QCOMPARE(bench.lines.first(), QStringLiteral("Searching via network..."));
    QCOMPARE(bench.lines.at(1), QStringLiteral("Sending broadcast..."));
    QCOMPARE(bench.lines.last(), QStringLiteral("Waiting for unfinished network tasks."));
    QVERIFY(bench.found.isEmpty());
}

void TestNetworkSearch::noNetworkAndNoDirectConnectionEndAtOnce()
{
    Bench bench(1);
    bench.lister.list.clear();
    bench.search.start();
    // No call to ended() comes first: the 100 has to be there as soon as start() returns, with no
    // ticks and no 99 before it.
    QCOMPARE(bench.progressValues(), QList<int>{100});
    QVERIFY(bench.lines.contains("No networks available!"));
}

void TestNetworkSearch::modulesBecomeChecksOrUnreachableRecords()
{
    Module reachable(TestSupport::kModuleAddress, 0, true);
    // Has a gauge too, so that the empty receivedLines at the end proves that the search left this
    // device alone.
    Module unreachable(TestSupport::kOtherModuleAddress, reachable.sim.port(), true);
    unreachable.sim.setSetting("TP", "0");  // UDP: the PC cannot reach its device
    SimulatedModuleSegment segment;
    QVERIFY(segment.add(reachable.sim));
    QVERIFY(segment.add(unreachable.sim));
    LoopbackTcpPeer direct(QHostAddress(QStringLiteral("127.0.0.4")), 0);  // silent

    Bench bench(reachable.sim.port());
    bench.mapper.insert(0x7F000063, 1);  // a previous search's pair
    bench.search.setDirectConnection(direct.address(), direct.port());
    bench.search.start();
    QVERIFY(bench.ended());

    const QString directText = QStringLiteral("LAN (127.0.0.4,%1)").arg(direct.port());
    QVERIFY(bench.lines.contains(
        QStringLiteral("Checking direct connection: 127.0.0.4:%1").arg(direct.port())));
    QVERIFY(bench.lines.contains(directText + ": does not respond"));
    QVERIFY(bench.lines.contains(reachable.text() + ": NM=255.0.0.0 TP=TCP RM=server BR=115200"));
    QVERIFY(bench.lines.contains(unreachable.text() + ": NM=255.0.0.0 TP=UDP RM=server BR=115200"));
    QVERIFY(bench.lines.contains(
        unreachable.text() + ": Device not reachable (wrong transport protocol setting)"));

    // The silent direct connection leaves a log line but no record, so two records remain from
    // three addresses.
    QCOMPARE(bench.found.size(), 2);
    // The order of the records depends on timing, so the gauge's record is picked by its
    // connection text.
    const DeviceConnectionInfo& gauge = bench.found.at(0).connection.toString() == reachable.text()
        ? bench.found.at(0)
        : bench.found.at(1);
    // Compares addresses, not contents. Both references point into bench.found, which must not
    // change while they are in use.
    const DeviceConnectionInfo& other = &gauge == &bench.found.at(0) ? bench.found.at(1)
                                                                     : bench.found.at(0);
    QCOMPARE(gauge.connection.toString(), reachable.text());
    QCOMPARE(gauge.device.model, QStringLiteral("FG-500"));
    QCOMPARE(gauge.deviceTypeId, 1);
    QVERIFY(gauge.unreachableReasons.isEmpty());
    QCOMPARE(gauge.module.deviceIp(), reachable.sim.address());
    QCOMPARE(gauge.module.intMac(), reachable.sim.mac());

    QCOMPARE(other.connection.toString(), unreachable.text());
    QCOMPARE(other.unreachableReasons, QList<qint32>{6});
    QCOMPARE(other.device, Common::Communication::DeviceInfo());
    QCOMPARE(other.deviceTypeId, 1);
    QCOMPARE(other.module.deviceIp(), unreachable.sim.address());
    QVERIFY(unreachable.gauge->receivedLines().isEmpty());  // never probed

    bool known = false;
    QCOMPARE(bench.mapper.macFor(reachable.sim.address().toIPv4Address(), known),
             reachable.sim.mac());
    QVERIFY(known);
    bench.mapper.macFor(0x7F000063, known);
    QVERIFY(!known);  // cleared at the start
    // The end came after the last check: 99 first, 100 last.
    QCOMPARE(bench.progressValues().mid(bench.progressValues().size() - 2), (QList<int>{99, 100}));
}

// Stops the search while a module's settings are being read. The read may finish, and the search
// waits for it before it reports the end, but its result must not become a log line, a record or a
// check.
void TestNetworkSearch::stopEndsCountingAndIgnoresLateModules()
{
    Module slow(TestSupport::kModuleAddress, 0, true);
    slow.sim.setReplyDelay(20);  // its settings read takes a few hundred ms
    SimulatedModuleSegment segment;
    QVERIFY(segment.add(slow.sim));
    Bench bench(slow.sim.port());
    int requestsAtEnd = -1;
    // The number of requests is taken inside the signal, at the moment of the 100; ended() polls
    // and could notice the end only after further requests.
    QObject::connect(&bench.search, &NetworkSearch::progress, [&](int value) {
        if (value == 100)
            requestsAtEnd = slow.sim.requestData().size();
    });
    bench.search.start();
    QTRY_VERIFY(slow.sim.requestData().contains("GIP"));  // being read
    bench.search.stop();
    QVERIFY(bench.ended());

    // Without the stop line indexOf gives -1 and this reads the first line of the search, so the
    // comparison fails as it should.
    QCOMPARE(bench.lines.at(bench.lines.indexOf("Stopping network search...") + 1),
             QStringLiteral("Waiting for unfinished network tasks."));
    // A full run reports 81 values, 79 ticks and then 99 and 100, so fewer than 80 shows that
    // counting was cut short.
    QVERIFY(bench.progressValues().size() < kTicks);
    QCOMPARE(bench.progressValues().mid(bench.progressValues().size() - 2), (QList<int>{99, 100}));
    // The read ended (with its logout) before the end was reported, and was not taken.
    QCOMPARE(slow.sim.requestData().at(requestsAtEnd - 1), QByteArray("O"));
    // Time for a late request or record to arrive before the checks below rule them out.
    QTest::qWait(TestSupport::scaledMs(200));
    QCOMPARE(slow.sim.requestData().size(), requestsAtEnd);
    QVERIFY(bench.found.isEmpty());
    QVERIFY(!bench.lines.join('\n').contains(slow.text()));
    QVERIFY(slow.gauge->receivedLines().isEmpty());
}

QTEST_GUILESS_MAIN(TestNetworkSearch)
#include "tst_networksearch.moc"
