/*
 * Runs whole device searches through the facade, with simulated modules and gauges on loopback
 * addresses and a pseudo-terminal. Engine wires the parts together: the facade passes starts and
 * stops on to the engine, which runs the serial and the network part and merges their progress,
 * and the facade's signals fill the lists that the tests read. A facade left on the test's thread
 * reports directly, so results can be checked right after a call. Once moveToThread() has been
 * called they arrive through the event loop, and the test has to wait with ended().
 */
#include "app/search/SearchUtilsCreator.h"
#include "common/communication/links/MacIpMapper.h"
#include "common/communication/links/ServersManager.h"
#include "common/communication/log/Logger.h"
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/modules/TibboBaudChangeInfo.h"
#include "common/search/COMSearch.h"
#include "common/search/engine/SearchEngineImpl.h"
#include "common/search/engine/SearchEngineInterfeaceImplementation.h"
#include "common/search/network/NetworkSearch.h"
#include "tests/support/LoopbackTcpPeer.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/modules/FixedNetworkInterfaceLister.h"
#include "tests/support/modules/LoopbackModuleEnvironment.h"
#include "tests/support/modules/SimulatedEspModule.h"
#include "tests/support/modules/SimulatedModuleSegment.h"
#include "tests/support/modules/SimulatedTibboModule.h"
#include "tests/support/search/FixedPortLister.h"
#include "tests/support/search/LanInterfaceFactory.h"
#include "tests/support/search/NetworkSearchInfo.h"
#include "tests/support/search/ShortProbeReplies.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>

using Common::Communication::COMSearch;
using Common::Communication::DeviceConnectionInfo;
using Common::Communication::NetworkSearch;
using Common::Communication::SearchEngineImpl;
using Common::Communication::SearchEngineInterface;
using Common::Communication::SearchEngineInterfeaceImplementation;

namespace {

// The search tree as the program builds it, over loopback and ptys; on a
// thread of its own when asked.
struct Engine
{
    explicit Engine(quint16 tibboPort = 1, int tickMs = 5, quint16 espPort = 0)
        : creator(interfaces, log, TestSupport::shortProbeReplies())
    {
        NetworkSearch::Setup setup;
        // A short tick keeps a test quick. A very long one, such as 60000 ms, in effect stops the
        // network part's own counting, so that a test can report progress by hand.
        setup.tickMs = tickMs;
        setup.retryMs = 20;
        setup.lister = &networks;
        setup.deferralMs = 200;
        setup.checks.env = TestSupport::loopbackModuleEnvironment(tibboPort, espPort);
        setup.checks.probeTimings = {20, 20};
        serial = new COMSearch({creator, info, ports, {20, 20}});
        network = new NetworkSearch({creator, info, baudInfo, log, mapper, servers}, setup);
        engine = new SearchEngineImpl(serial, network);
        // The tests talk mainly to this object; serial, network and engine are kept as pointers
        // for those that need to reach past it.
        facade = new SearchEngineInterfeaceImplementation(engine);
        // Received on the test's thread, as the search context receives them.
        QObject::connect(facade, &SearchEngineInterface::progressChanged, &receiver,
                         [this](int value) { progress.append(value); });
        QObject::connect(facade, &SearchEngineInterface::newLogLine, &receiver,
                         [this](const QString& line) { lines.append(line); });
        QObject::connect(facade, &SearchEngineInterface::newDeviceFound, &receiver,
                         [this](const QVariant& dev) { found.append(dev.value<DeviceConnectionInfo>()); });
        QObject::connect(facade, &SearchEngineInterface::searchingFinished, &receiver,
                         [this] { ++finished; });
    }

    ~Engine()
    {
        // With a running thread, quit() ends its event loop, finished triggers deleteLater, and
        // wait() returns after the facade has been deleted there. The wait is needed because the
        // members the search was built on are destroyed right after this destructor.
        if (thread.isRunning()) {
            thread.quit();
            thread.wait();
        } else {
            delete facade;
        }
    }

    void moveToThread()
    {
        // Must be called from the thread the facade still lives on, and before startSearch(), so
        // that the whole search runs on the new thread.
        facade->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, facade, &QObject::deleteLater);
        thread.start(QThread::InheritPriority);
    }

    bool ended(int timeoutMs = TestSupport::scaledMs(20000))
    {
        // qWaitFor keeps processing events, which is what delivers signals from the other thread.
        // Because any earlier end satisfies the condition, finished has to be set back to 0 before
        // a second search is waited for.
        return QTest::qWaitFor([this] { return finished > 0; }, timeoutMs);
    }

    const DeviceConnectionInfo* foundBy(const QString& text) const
    {
        for (const DeviceConnectionInfo& record : found) {
            if (record.connection.toString().startsWith(text))
                return &record;
        }
        return nullptr;
    }

    Common::Communication::Logger log;
    TestSupport::LanInterfaceFactory interfaces;
    Ryn::Communication::SearchUtilsCreator creator;
    TestSupport::NetworkSearchInfo info;
    TestSupport::FixedPortLister ports;
    Common::Communication::TibboBaudChangeInfo baudInfo;
    Common::Communication::MacIpMapper mapper;
    Common::Communication::ServersManager servers;
    TestSupport::FixedNetworkInterfaceLister networks;
    // The context object of the connections above. It stays on the test's thread, so signals from
    // a moved facade are queued to it and the lists need no lock.
    QObject receiver;
    COMSearch* serial;
    NetworkSearch* network;
    SearchEngineImpl* engine;
    SearchEngineInterfeaceImplementation* facade;
    QThread thread;
    QList<int> progress;
    QStringList lines;
    QList<DeviceConnectionInfo> found;
    int finished = 0;
};

} // namespace

class TestSearchEngine : public QObject
{
    Q_OBJECT

private slots:
    void aStartWithNeitherPartEndsAtOnce();
    void progressOfBothPartsCombines();
    void aSecondStartIsDroppedAndStopIsAskedOnce();
    void theDirectAddressGoesOnlyWithTheNetworkPart_data();
    void theDirectAddressGoesOnlyWithTheNetworkPart();
    void oneSearchOnItsThreadFindsSerialAndNetworkDevices();
};

void TestSearchEngine::aStartWithNeitherPartEndsAtOnce()
{
    Engine e;
    // A receiver connected directly may call the facade back from its signals.
    int startsSeen = 0;
    QObject::connect(e.facade, &SearchEngineInterfeaceImplementation::startRequested, e.facade,
                     [&] {
                         ++startsSeen;
                         // Runs while startSearch() is still on the stack; the stop must neither
                         // block the start nor cause a second end.
                         e.facade->stopSearch();
                     },
                     Qt::DirectConnection);
    e.facade->startSearch(false, false, false, QHostAddress(), 0);
    QCOMPARE(startsSeen, 1);
    // Even a search with nothing to do reports its start and its end.
    QCOMPARE(e.progress, (QList<int>{0, 100}));
    QCOMPARE(e.finished, 1);
    // The facade is idle again: a next start is taken.
    e.facade->startSearch(false, false, false, QHostAddress(), 0);
    QCOMPARE(e.finished, 2);
    QCOMPARE(startsSeen, 2);
}

void TestSearchEngine::progressOfBothPartsCombines()
{
    Engine e(1, 60000);  // the network part counts no tick of its own here
    // Calls the engine without the facade, so only the merging of progress is tested.
    e.engine->search(true, true, false, QHostAddress(), 0);
    QCOMPARE(e.progress, (QList<int>{0, 50}));  // no serial port: that part is done at once
    // The total is the mean of both parts: serial is at 100, so 98 gives (100 + 98) / 2 = 99.
    e.engine->onNetworkProgressChange(98);
    QCOMPARE(e.progress.last(), 99);
    QCOMPARE(e.finished, 0);
    e.engine->onNetworkProgressChange(100);
    QCOMPARE(e.progress.last(), 100);
    QCOMPARE(e.finished, 1);
    // A part's report after its end changes nothing.
    e.engine->onNetworkProgressChange(40);
    e.engine->onCOMProgressChange(30);
    // Had the late reports counted, the mean would have dropped, to 70 after the first one: (100 +
    // 40) / 2.
    QCOMPARE(e.progress, (QList<int>{0, 50, 99, 100}));
    QCOMPARE(e.finished, 1);
}

void TestSearchEngine::aSecondStartIsDroppedAndStopIsAskedOnce()
{
    Engine e(1, 20);
    QSignalSpy started(e.facade, &SearchEngineInterfeaceImplementation::startRequested);
    QSignalSpy stopped(e.facade, &SearchEngineInterfeaceImplementation::stopRequested);
    e.facade->startSearch(false, true, false, QHostAddress(), 0);
    // Asks for the serial part only, so that its log line would give away a second start that got
    // through.
    e.facade->startSearch(true, false, false, QHostAddress(), 0);
    QCOMPARE(started.size(), 1);
    QVERIFY(!e.lines.contains("No serial ports found."));  // the second start's serial part
    e.facade->stopSearch();
    e.facade->stopSearch();
    // The second request is dropped because a stop is already under way.
    QCOMPARE(stopped.size(), 1);
    QVERIFY(e.ended());
    QVERIFY(e.lines.contains("Stopping network search..."));
    QCOMPARE(e.progress.last(), 100);
    QVERIFY(e.progress.size() < 20);  // the stop cut the counting short
    // Leaves time for a second end to be reported before the count is checked.
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(e.finished, 1);
    e.facade->stopSearch();  // idle: nothing to stop
    QCOMPARE(stopped.size(), 1);
}

void TestSearchEngine::theDirectAddressGoesOnlyWithTheNetworkPart_data()
{
    QTest::addColumn<bool>("useNetwork");
    QTest::addColumn<bool>("useDirect");
    QTest::addColumn<bool>("checked");
    QTest::newRow("network and direct") << true << true << true;
    QTest::newRow("network only") << true << false << false;
    QTest::newRow("direct without network") << false << true << false;
}

void TestSearchEngine::theDirectAddressGoesOnlyWithTheNetworkPart()
{
    QFETCH(bool, useNetwork);
    QFETCH(bool, useDirect);
    QFETCH(bool, checked);
    Engine e;
    // Without interfaces nothing is broadcast, so only the direct address is left to check.
    e.networks.list.clear();
    // A direct request of an earlier search is cleared.
    e.network->setDirectConnection(QHostAddress(QStringLiteral("127.0.0.5")), 7);
    // Address and port differ from those of the earlier request, so the log shows which of the two
    // was used.
    e.facade->startSearch(false, useNetwork, useDirect, QHostAddress(QStringLiteral("127.0.0.4")), 9);
    QVERIFY(e.ended());
    QCOMPARE(e.lines.contains("Checking direct connection: 127.0.0.4:9"), checked);
    // The lines are joined so that the old address is caught anywhere in the log, not just in one
    // known line.
    QVERIFY(!e.lines.join('\n').contains("127.0.0.5"));
}

void TestSearchEngine::oneSearchOnItsThreadFindsSerialAndNetworkDevices()
{
    TestSupport::PtyPair pty;
    TestSupport::SimulatedForceGauge serialGauge(pty);

    TestSupport::SimulatedTibboModule module(TestSupport::kModuleAddress);
    // Port 0 leaves the choice to the system, so the actual port is passed to the simulated module
    // on the next line.
    TestSupport::LoopbackTcpPeer data(module.address(), 0);
    module.setSetting("PN", QByteArray::number(data.port()));
    TestSupport::SimulatedForceGauge moduleGauge(data);
    // An ESP module at 127.0.0.3 with a gauge behind its data port.
    TestSupport::SimulatedEspModule esp(TestSupport::kOtherModuleAddress, false);
    TestSupport::LoopbackTcpPeer espData(esp.address(), 0);
    esp.config().port = espData.port();
    TestSupport::SimulatedForceGauge espGauge(espData);
    // Uses the first module's port, since the environment has a single Tibbo port for both.
    TestSupport::SimulatedTibboModule udpModule(QHostAddress(QStringLiteral("127.0.0.4")),
                                                module.port());
    // Gives this module a MAC of its own; modules are selected by MAC.
    udpModule.setMac(0x020000000004ULL);
    udpModule.setSetting("TP", "0");
    TestSupport::SimulatedModuleSegment segment;
    QVERIFY(segment.add(module));
    QVERIFY(segment.add(udpModule));
    QVERIFY(segment.add(esp));

    Engine e(module.port(), 5, esp.port());
    e.ports.ports.append({pty.slavePath(), QString(), QStringLiteral("FTDI")});
    e.moveToThread();
    e.facade->startSearch(true, true, false, QHostAddress(), 0);
    QVERIFY(e.ended(30000));
    // Stays in the event loop a little longer so that a second end or a surplus record would still
    // arrive.
    QTest::qWait(TestSupport::scaledMs(50));

    QCOMPARE(e.finished, 1);
    QCOMPARE(e.progress.last(), 100);
    // The gauge on the pseudo-terminal, the gauges behind the Tibbo and ESP modules, and the
    // module that cannot be reached.
    QCOMPARE(e.found.size(), 4);
    const auto serialRecord = std::find_if(e.found.cbegin(), e.found.cend(),
                                           [](const auto& r) { return r.connection.hasSerial(); });
    QVERIFY(serialRecord != e.found.cend());
    const DeviceConnectionInfo* onPty = &*serialRecord;
    QCOMPARE(onPty->deviceTypeId, 1);
    QCOMPARE(onPty->device.model, QStringLiteral("FG-500"));
    const DeviceConnectionInfo* behindModule
        = e.foundBy(QStringLiteral("LAN (127.0.0.2,%1)").arg(data.port()));
    QVERIFY(behindModule);
    QCOMPARE(behindModule->device.model, QStringLiteral("FG-500"));
    QVERIFY(behindModule->module.isValid());
    const DeviceConnectionInfo* behindEsp
        = e.foundBy(QStringLiteral("LAN (127.0.0.3,%1)").arg(espData.port()));
    QVERIFY(behindEsp);
    QCOMPARE(behindEsp->device.model, QStringLiteral("FG-500"));
    // The record names 65534, although the simulated module was reached on a loopback port, just
    // as in the log of broadcasts.
    QCOMPARE(behindEsp->module.udpPort(), 65534);
    const DeviceConnectionInfo* unreachable = e.foundBy(QStringLiteral("LAN (127.0.0.4,"));
    QVERIFY(unreachable);
    QCOMPARE(unreachable->unreachableReasons, QList<qint32>{6});

    // A stop reaches both parts of the next search.
    e.finished = 0;
    e.facade->startSearch(true, true, false, QHostAddress(), 0);
    // The first search ended at 100, so a last value below 100 shows that the new one is running
    // and can be stopped.
    QTRY_VERIFY(e.lines.contains("Searching via network...") && e.progress.last() < 100);
    e.facade->stopSearch();
    QVERIFY(e.ended(30000));
    QVERIFY(e.lines.contains("Stopping network search..."));
    // The lines of the first search are still in the list, so a count of 1 also shows that it
    // ended without a stop.
    QCOMPARE(e.lines.count("Stopping network search..."), 1);
    QCOMPARE(e.progress.last(), 100);
}

QTEST_GUILESS_MAIN(TestSearchEngine)
#include "tst_searchengine.moc"
