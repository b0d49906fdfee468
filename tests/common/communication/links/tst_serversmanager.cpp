/*
 * Tests how ServersManager brings incoming modules to whoever awaits their MAC. MACs awaited on
 * the same port share one listener. An accepted peer is identified by its address, first through
 * MacIpMapper and otherwise through an ARP listing read in a worker thread. If the MAC is awaited,
 * newDeviceConnected announces it and takeConnection hands over the socket; if not, the connection
 * is dropped. FakeMacSources replaces the system's ARP listing and interfaces, and modules are
 * sockets bound to their own loopback addresses. Some tests take the connection directly, others
 * through CLANServer links, also in a separate communication thread.
 */
#include "common/communication/links/CLANServer.h"
#include "common/communication/links/IPeerMacSources.h"
#include "common/communication/links/MacIpMapper.h"
#include "common/communication/links/ServersManager.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/CommThread.h"
#include "tests/support/FreeTcpPort.h"
#include "tests/support/modules/LoopbackModuleAddresses.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <QElapsedTimer>
#include <QSemaphore>

#include <atomic>
#include <memory>

using namespace Common::Communication;

using HostInterfaces = QList<IPeerMacSources::HostInterface>;
// Needed for a test data column of this type, which is stored in a QVariant.
Q_DECLARE_METATYPE(HostInterfaces)

namespace {

const quint64 kMacA = 0x001A2B3C4D5EULL;  // 127.0.0.2 in the ARP fixture
const quint64 kMacB = 0x001A2B3C4D5FULL;  // 127.0.0.3 in the ARP fixture
// Missing from the ARP listing for the module's address, so a manager awaiting it must turn that
// module away.
const quint64 kMacUnknown = 0x0000DEADBEEFULL;
// How long a loopback connection or its announcement may take.
const int kConnectWaitMs = TestSupport::scaledMs(2000);

// Asked from the manager's worker threads. With a gate, the listing is given
// only once the gate opens (or after five seconds).
class FakeMacSources : public IPeerMacSources
{
public:
    // Empty optional means that arp did not finish, which is different from a finished listing
    // without any text.
    std::optional<QByteArray> arp;
    HostInterfaces interfaces;
    // Atomic because worker threads write these two while the test thread polls them.
    std::atomic<int> arpCalls{0};
    std::atomic<int> lastArpTimeoutMs{-1};
    // Not owned. When set, it must outlive the look-ups that wait on it, so tests declare it
    // before the manager.
    QSemaphore* gate = nullptr;

    std::optional<QByteArray> arpListing(int timeoutMs) override
    {
        // Counted before waiting at the gate, so a test can tell that a look-up has begun while
        // its answer is still held back.
        ++arpCalls;
        lastArpTimeoutMs = timeoutMs;
        if (gate)
            gate->tryAcquire(1, 5000);
        return arp;
    }
    HostInterfaces hostInterfaces() override { return interfaces; }
};

// A file that cannot be opened gives an empty listing; macForAddress() checks for that first, so a
// missing fixture is not mistaken for a failed match.
QByteArray arpFixture()
{
    QFile file(QStringLiteral(MORVANE_TESTS_DIR "/common/communication/links/data/arp_a.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

IPeerMacSources::HostInterface hostInterface(bool loopBack, const QString& mac, const QString& ip)
{
    IPeerMacSources::HostInterface iface;
    iface.loopBack = loopBack;
    iface.hardwareAddress = mac;
    // The wanted address comes second, so a search that looked only at an interface's first
    // address would miss it.
    iface.ipv4Addresses = QStringList{QStringLiteral("127.0.0.99"), ip};
    return iface;
}

// A module in client mode: a socket from its own loopback address to the PC.
std::unique_ptr<QTcpSocket> connectModule(const QHostAddress& from, quint16 port)
{
    auto socket = std::make_unique<QTcpSocket>();
    // Gives the connection its own source address, by which the manager tells one module from
    // another.
    socket->bind(from);
    socket->connectToHost(TestSupport::kPcAddress, port);
    return socket;
}

// A server link living in the communication thread, waiting for its module;
// none when open() fails.
CLANServer* openInThread(TestSupport::CommThread& comm, ServersManager& manager, quint16 port,
                         quint64 mac)
{
    // Created inside the communication thread, so the link belongs to it and its slots run there.
    // From then on callers may touch the link only through comm.run, and must end it with
    // comm.destroy.
    CLANServer* link = comm.run([&] {
        auto* created = new CLANServer(TestSupport::kPcAddress, port, mac);
        created->setServersManager(&manager);
        return created;
    });
    if (comm.run([&] { return link->open(); }))
        return link;
    comm.destroy(link);
    return nullptr;
}

// Whether anything listens on the port: a fresh connection is either taken or
// refused at once on loopback.
bool portAccepts(quint16 port)
{
    // To the manager a probe is one more incoming connection to identify, so tests that count ARP
    // look-ups probe only after they have counted.
    QTcpSocket probe;
    probe.connectToHost(TestSupport::kPcAddress, port);
    return probe.waitForConnected(kConnectWaitMs);
}

} // namespace

class TestServersManager : public QObject
{
    Q_OBJECT
private slots:
    void macForAddress_data();
    void macForAddress();
    void listenersAreSharedPerPortAndDroppedWithTheLastMac();
    void secondStartForAwaitedMacCreatesNoListener();
    void connectionsReachTheLinkOfTheirOwnMac();
    void linkInTheCommunicationThreadTakesItsModule();
    void moduleIsTakenWhileTheGuiThreadIsBusy_data();
    void moduleIsTakenWhileTheGuiThreadIsBusy();
    void slowArpListingHoldsNoLock();
    void peerIdentifiedThroughArpListing_data();
    void peerIdentifiedThroughArpListing();
    void stopAllDropsPendingConnectionsAndListeners();
    void macIpMapperReplacesAndClears();
};

void TestServersManager::macForAddress_data()
{
    QTest::addColumn<bool>("arpFinished");
    QTest::addColumn<QByteArray>("arp");
    QTest::addColumn<HostInterfaces>("interfaces");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("mac");

    // Written in capitals with colons, while the rows expect lower case with dashes: the look-up
    // must bring both sources to one notation.
    const HostInterfaces own{hostInterface(false, QStringLiteral("AA:BB:CC:DD:EE:0F"),
                                           QStringLiteral("127.0.0.8"))};

    QTest::newRow("first listing of the exact address, not of a longer one")
        << true << arpFixture() << own << QStringLiteral("127.0.0.2")
        << QByteArray("00-1a-2b-3c-4d-5e");
    QTest::newRow("not listed: own interface, lower case with dashes")
        << true << arpFixture() << own << QStringLiteral("127.0.0.8")
        << QByteArray("aa-bb-cc-dd-ee-0f");
    // With arpFinished false the source returns no listing at all, and the search must still go on
    // to the interfaces.
    QTest::newRow("arp did not finish: own interface")
        << false << QByteArray() << own << QStringLiteral("127.0.0.8")
        << QByteArray("aa-bb-cc-dd-ee-0f");
    QTest::newRow("address as the last piece gives nothing from the listing")
        << true << QByteArray("  127.0.0.1   00-11-22-33-44-55  127.0.0.8\r\n") << own
        << QStringLiteral("127.0.0.8") << QByteArray("aa-bb-cc-dd-ee-0f");
    // The zero is appended as a single char, so the array goes on behind it. The address stands in
    // that hidden part, and with no interfaces to fall back on the result is empty.
    QTest::newRow("listing ends at a zero byte")
        << true << QByteArray("x") + '\0' + QByteArray(" 127.0.0.2 00-1a-2b-3c-4d-5e") << HostInterfaces()
        << QStringLiteral("127.0.0.2") << QByteArray();
    QTest::newRow("loop-back interfaces are skipped")
        << true << QByteArray()
        << HostInterfaces{hostInterface(true, QStringLiteral("00:00:00:00:00:01"),
                                        QStringLiteral("127.0.0.8")),
                          own.first()}
        << QStringLiteral("127.0.0.8") << QByteArray("aa-bb-cc-dd-ee-0f");
    QTest::newRow("found nowhere")
        << true << arpFixture() << own << QStringLiteral("127.0.0.4") << QByteArray();
}

void TestServersManager::macForAddress()
{
    QFETCH(bool, arpFinished);
    QFETCH(QByteArray, arp);
    QFETCH(HostInterfaces, interfaces);
    QFETCH(QString, address);
    QFETCH(QByteArray, mac);
    QVERIFY(!arpFixture().isEmpty());

    FakeMacSources sources;
    if (arpFinished)
        sources.arp = arp;
    sources.interfaces = interfaces;
    QCOMPARE(ServersManager::macForAddress(address, sources, 1234), mac);
    // Checked in all rows, which shows that the listing is asked for even when an interface gives
    // the answer, and that the caller's timeout is passed on unchanged.
    QCOMPARE(sources.lastArpTimeoutMs, 1234);
}

void TestServersManager::listenersAreSharedPerPortAndDroppedWithTheLastMac()
{
    FakeMacSources sources;
    // The second argument is the time limit for the ARP listing, in milliseconds;
    // peerIdentifiedThroughArpListing() sees it arrive at the source.
    ServersManager manager(sources, 50);
    const quint16 port = TestSupport::freeTcpPort();

    QVERIFY(manager.startListening(port, kMacA));
    QVERIFY(manager.startListening(port, kMacB));
    QVERIFY(portAccepts(port));

    manager.stopListening(kMacA);
    // Carries out pending deleteLater() calls at once. A listener wrongly released together with
    // the first MAC would be gone before the next probe.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(portAccepts(port));

    manager.stopListening(kMacB);
    // Retried, because the listener may close only when the event loop turns.
    QTRY_VERIFY(!portAccepts(port));
}

void TestServersManager::secondStartForAwaitedMacCreatesNoListener()
{
    FakeMacSources sources;
    ServersManager manager(sources, 50);
    const quint16 port = TestSupport::freeTcpPort();
    const quint16 otherPort = TestSupport::freeTcpPort();
    QVERIFY(port != otherPort);

    QVERIFY(manager.startListening(port, kMacA));
    // Succeeds without opening anything: the MAC is already awaited on the first port, and the
    // request for another port does not move it.
    QVERIFY(manager.startListening(otherPort, kMacA));
    QVERIFY(portAccepts(port));
    QVERIFY(!portAccepts(otherPort));

    // A port already taken elsewhere is refused.
    QTcpServer squatter;
    QVERIFY(squatter.listen(QHostAddress::Any, otherPort));
    // kMacB is not awaited yet, so this call really needs a listener and fails on the occupied
    // port.
    QVERIFY(!manager.startListening(otherPort, kMacB));
}

void TestServersManager::connectionsReachTheLinkOfTheirOwnMac()
{
    FakeMacSources sources;
    sources.arp = arpFixture();
    MacIpMapper mapper;
    mapper.insert(TestSupport::kModuleAddress.toIPv4Address(), kMacA);
    mapper.insert(TestSupport::kOtherModuleAddress.toIPv4Address(), kMacB);
    ServersManager manager(sources, 50);
    manager.setMacIpMapper(&mapper);
    const quint16 port = TestSupport::freeTcpPort();

    CLANServer linkA(TestSupport::kPcAddress, port, kMacA);
    CLANServer linkB(TestSupport::kPcAddress, port, kMacB);
    linkA.setServersManager(&manager);
    linkB.setServersManager(&manager);
    QVERIFY(linkA.open());
    QVERIFY(linkB.open());

    // Both modules are accepted before either link takes its connection.
    QSignalSpy announced(&manager, &ServersManager::newDeviceConnected);
    // B dials first although link A was opened first. Handing out sockets in order of arrival
    // would therefore give A the wrong module.
    auto moduleB = connectModule(TestSupport::kOtherModuleAddress, port);
    auto moduleA = connectModule(TestSupport::kModuleAddress, port);
    QVERIFY(moduleA->waitForConnected(kConnectWaitMs));
    QVERIFY(moduleB->waitForConnected(kConnectWaitMs));
    // One wait may end after a single announcement, so it is repeated until both are in or a wait
    // times out.
    while (announced.count() < 2 && announced.wait(kConnectWaitMs)) {}
    QCOMPARE(announced.count(), 2);

    QTRY_COMPARE(linkA.state(), InterfaceReady);
    QTRY_COMPARE(linkB.state(), InterfaceReady);
    // The mapper knew both addresses, so the ARP listing was not needed.
    QCOMPARE(sources.arpCalls, 0);

    QSignalSpy readyA(&linkA, &CInterface::readyRead);
    QSignalSpy readyB(&linkB, &CInterface::readyRead);
    moduleA->write("from A\r\n");
    moduleB->write("from B\r\n");
    QTRY_VERIFY(!readyA.isEmpty() && !readyB.isEmpty());
    // Each text names its sender, so swapped sockets would show here even though both links are
    // ready.
    QCOMPARE(linkA.readAll(), QByteArray("from A\r\n"));
    QCOMPARE(linkB.readAll(), QByteArray("from B\r\n"));

    // No MAC is awaited any more: the listener is gone.
    QTRY_VERIFY(!portAccepts(port));
}

void TestServersManager::linkInTheCommunicationThreadTakesItsModule()
{
    FakeMacSources sources;
    MacIpMapper mapper;
    mapper.insert(TestSupport::kModuleAddress.toIPv4Address(), kMacA);
    ServersManager manager(sources, 50);
    manager.setMacIpMapper(&mapper);
    const quint16 port = TestSupport::freeTcpPort();

    // Declared after the manager and the mapper, so the thread is gone before they are destroyed.
    TestSupport::CommThread comm;
    CLANServer* link = openInThread(comm, manager, port, kMacA);
    QVERIFY(link);

    auto module = connectModule(TestSupport::kModuleAddress, port);
    QVERIFY(module->waitForConnected(kConnectWaitMs));
    // The state is read inside the link's own thread, since a direct call from here would race
    // with it.
    QTRY_COMPARE(comm.run([&] { return link->state(); }), InterfaceReady);

    module->write("from A\r\n");
    QByteArray received;
    QTRY_VERIFY((received += comm.run([&] { return link->readAll(); })) == "from A\r\n");
    QVERIFY(comm.run([&] { return link->write("SW9\r\n"); }));
    QTRY_COMPARE(module->bytesAvailable(), qint64(5));
    QCOMPARE(module->readAll(), QByteArray("SW9\r\n"));
    // The link has to go in its own thread, and while the manager it is registered with still
    // exists.
    comm.destroy(link);
}

void TestServersManager::moduleIsTakenWhileTheGuiThreadIsBusy_data()
{
    QTest::addColumn<bool>("knownToTheMapper");
    QTest::newRow("module the search found") << true;
    QTest::newRow("module found in the ARP listing") << false;
}

// Blocks the test thread, where the manager was created, and expects the module to be taken all
// the same. Both ways of identifying a peer are tried, as either could depend on this thread's
// event loop.
void TestServersManager::moduleIsTakenWhileTheGuiThreadIsBusy()
{
    QFETCH(bool, knownToTheMapper);
    FakeMacSources sources;
    sources.arp = arpFixture();
    MacIpMapper mapper;
    if (knownToTheMapper)
        mapper.insert(TestSupport::kModuleAddress.toIPv4Address(), kMacA);
    ServersManager manager(sources, 50);  // in the GUI thread, as the stack builds it
    manager.setMacIpMapper(&mapper);
    const quint16 port = TestSupport::freeTcpPort();

    TestSupport::CommThread comm;
    CLANServer* link = openInThread(comm, manager, port, kMacA);
    QVERIFY(link);

    // The GUI thread turns no event loop from here on: the listener, which
    // lives in the communication thread, is served there.
    auto module = connectModule(TestSupport::kModuleAddress, port);
    // Waits on the socket alone and delivers no events to other objects of this thread.
    QVERIFY(module->waitForConnected(kConnectWaitMs));
    QElapsedTimer waited;
    waited.start();
    // A sleeping loop instead of QTRY_COMPARE, which would turn the event loop of this thread and
    // so hide a dependence on it.
    while (comm.run([&] { return link->state(); }) != InterfaceReady
           && waited.elapsed() < TestSupport::scaledMs(5000))
        QThread::msleep(10);
    QCOMPARE(comm.run([&] { return link->state(); }), InterfaceReady);
    // A module known to the mapper costs no look-up; an unknown one costs exactly one.
    QCOMPARE(sources.arpCalls.load(), knownToTheMapper ? 0 : 1);
    comm.destroy(link);
}

void TestServersManager::slowArpListingHoldsNoLock()
{
    // Starts with nothing to acquire, so each listing waits until the test calls release().
    QSemaphore gate;
    FakeMacSources sources;
    sources.arp = arpFixture();
    sources.gate = &gate;
    // Held by pointer so that the manager can be destroyed in the middle of a look-up further
    // down.
    auto manager = std::make_unique<ServersManager>(sources, 50);
    const quint16 port = TestSupport::freeTcpPort();
    QVERIFY(manager->startListening(port, kMacA));

    QSignalSpy announced(manager.get(), &ServersManager::newDeviceConnected);
    auto module = connectModule(TestSupport::kModuleAddress, port);
    QVERIFY(module->waitForConnected(kConnectWaitMs));
    // From here on a worker is known to be inside the listing, held at the gate.
    QTRY_COMPARE(sources.arpCalls.load(), 1);

    // While the listing is being read, the manager answers at once and the
    // GUI thread keeps turning.
    QElapsedTimer answered;
    answered.start();
    QTcpSocket* socket = nullptr;
    // The module is connected but not yet identified, so there is nothing to hand out for its MAC.
    QVERIFY(!manager->takeConnection(kMacA, socket));
    QVERIFY(manager->startListening(port, kMacB));
    manager->stopListening(kMacB);
    // The gate would hold a look-up for up to 5000 ms. If the manager kept its lock meanwhile, the
    // three calls above would be stuck well past this one second.
    QVERIFY(answered.elapsed() < 1000);
    QTest::qWait(TestSupport::scaledMs(50));
    QVERIFY(announced.isEmpty());

    gate.release();
    QTRY_COMPARE(announced.count(), 1);
    QVERIFY(manager->takeConnection(kMacA, socket));
    // A taken socket belongs to the caller.
    delete socket;

    // A second module let go with the manager while its look-up runs: its
    // socket goes with the manager.
    QVERIFY(manager->startListening(port, kMacB));
    auto other = connectModule(TestSupport::kOtherModuleAddress, port);
    QVERIFY(other->waitForConnected(kConnectWaitMs));
    QTRY_COMPARE(sources.arpCalls.load(), 2);
    // Lets the look-up finish while the manager is being destroyed, so the destructor need not sit
    // out the five seconds at the gate.
    gate.release();
    manager.reset();
    QTRY_COMPARE(other->state(), QAbstractSocket::UnconnectedState);
}

void TestServersManager::peerIdentifiedThroughArpListing_data()
{
    QTest::addColumn<quint64>("awaitedMac");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("listed MAC awaited") << kMacA << true;
    QTest::newRow("listed MAC not awaited") << kMacUnknown << false;
}

// Uses takeConnection() without a link, which shows what the manager itself hands over and what it
// refuses.
void TestServersManager::peerIdentifiedThroughArpListing()
{
    QFETCH(quint64, awaitedMac);
    QFETCH(bool, accepted);

    FakeMacSources sources;
    sources.arp = arpFixture();
    MacIpMapper mapper;  // knows another address only
    // The awaited MAC is entered for the other module's address only. The connecting one is thus
    // unknown to the mapper and has to be found in the listing, which gives kMacA for it.
    mapper.insert(TestSupport::kOtherModuleAddress.toIPv4Address(), awaitedMac);
    ServersManager manager(sources, 50);
    manager.setMacIpMapper(&mapper);
    const quint16 port = TestSupport::freeTcpPort();
    QVERIFY(manager.startListening(port, awaitedMac));

    QSignalSpy announced(&manager, &ServersManager::newDeviceConnected);
    auto module = connectModule(TestSupport::kModuleAddress, port);
    QVERIFY(module->waitForConnected(kConnectWaitMs));
    QTRY_COMPARE(sources.arpCalls, 1);
    QCOMPARE(sources.lastArpTimeoutMs, 50);

    QTcpSocket* socket = nullptr;
    if (accepted) {
        QTRY_COMPARE(announced.count(), 1);
        QVERIFY(manager.takeConnection(awaitedMac, socket));
        QCOMPARE(announced.first().first().value<quint64>(), awaitedMac);
        std::unique_ptr<QTcpSocket> owned(socket);
        // The socket comes without a parent, so the unique_ptr is its only owner and it is not
        // deleted twice.
        QCOMPARE(owned->parent(), nullptr);
        // A connection is handed out once; asking again for the same MAC finds nothing.
        QVERIFY(!manager.takeConnection(awaitedMac, socket));
    } else {
        // The listing does name a MAC for this peer, kMacA, but kMacUnknown is the one awaited, so
        // the manager closes the connection without announcing it.
        QTRY_COMPARE(module->state(), QAbstractSocket::UnconnectedState);
        QVERIFY(!manager.takeConnection(awaitedMac, socket));
        QCOMPARE(announced.count(), 0);
        QVERIFY(portAccepts(port));  // the MAC is still awaited
    }
}

void TestServersManager::stopAllDropsPendingConnectionsAndListeners()
{
    FakeMacSources sources;
    MacIpMapper mapper;
    mapper.insert(TestSupport::kModuleAddress.toIPv4Address(), kMacA);
    ServersManager manager(sources, 50);
    manager.setMacIpMapper(&mapper);
    const quint16 port = TestSupport::freeTcpPort();
    QVERIFY(manager.startListening(port, kMacA));
    QVERIFY(manager.startListening(port, kMacB));

    QSignalSpy announced(&manager, &ServersManager::newDeviceConnected);
    auto module = connectModule(TestSupport::kModuleAddress, port);
    // The connection is now accepted and announced but not taken, so the manager still holds it
    // when stopAll() is called.
    QVERIFY(announced.wait(kConnectWaitMs));

    manager.stopAll();
    QTcpSocket* socket = nullptr;
    QVERIFY(!manager.takeConnection(kMacA, socket));
    QTRY_COMPARE(module->state(), QAbstractSocket::UnconnectedState);
    QTRY_VERIFY(!portAccepts(port));

    // kMacB stays awaited: listening for it again opens no new listener.
    QVERIFY(manager.startListening(port, kMacB));
    QVERIFY(!portAccepts(port));
}

void TestServersManager::macIpMapperReplacesAndClears()
{
    MacIpMapper mapper;
    // Starts out true, so the check below proves that macFor() clears the flag for an unknown
    // address and does not merely leave it alone.
    bool found = true;
    QCOMPARE(mapper.macFor(1, found), quint64(0));
    QVERIFY(!found);

    mapper.insert(1, kMacA);
    // Entering the same address again replaces its MAC, as when another module is found there
    // later.
    mapper.insert(1, kMacB);
    QCOMPARE(mapper.macFor(1, found), kMacB);
    QVERIFY(found);

    mapper.clear();
    QCOMPARE(mapper.macFor(1, found), quint64(0));
    QVERIFY(!found);
}

QTEST_GUILESS_MAIN(TestServersManager)
#include "tst_serversmanager.moc"
