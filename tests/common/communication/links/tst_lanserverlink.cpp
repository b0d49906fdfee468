/*
 * Drives a CLANServer link over loopback TCP, with a plain QTcpSocket playing the module that
 * dials in. Opening the link makes its ServersManager listen on the port. When a connection
 * arrives, the manager turns the peer's address into a MAC and announces it, and the link awaiting
 * that MAC takes the socket and becomes ready. The tests follow this path and its ways out:
 * refusal, an expired window, a foreign peer, a drop by either side, and destruction. Both ends
 * share one thread, so progress needs the event loop, which the QTRY macros and QSignalSpy::wait
 * turn.
 */
#include "common/communication/links/CLANServer.h"
#include "common/communication/links/MacIpMapper.h"
#include "common/communication/links/ServersManager.h"
#include "tests/support/FreeTcpPort.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/modules/LoopbackModuleAddresses.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

using namespace Common::Communication;

namespace {

// The MAC that Bench maps to the module's address. kOtherMac differs from it in the last digit
// only (5E against 5F), so a link awaiting it must refuse the same module.
const quint64 kMac = 0x001A2B3C4D5EULL;
const quint64 kOtherMac = 0x001A2B3C4D5FULL;
// How long a link waits for its module. The short window is for tests that let it run out or never
// get that far; the long one has to outlast the steps of a test.
const int kShortWindowMs = 300;
const int kLongWindowMs = TestSupport::scaledMs(5000);
// How long a loopback connection or its announcement may take.
const int kConnectWaitMs = TestSupport::scaledMs(2000);

// Tells whether the port is being listened on. The probe does not bind to the module's address as
// connectModule does, so it can knock while a link is waiting without posing as the module.
bool portAccepts(quint16 port)
{
    QTcpSocket probe;
    // The system completes the handshake for a listening socket by itself, so this succeeds
    // although the listener sits in this same thread and no event loop turns here.
    probe.connectToHost(TestSupport::kPcAddress, port);
    return probe.waitForConnected(kConnectWaitMs);
}

// Turns the recorded stateChanged signals into the list of new states, in order of emission, so a
// test can compare the whole history and notice an extra or missing step.
QList<int> states(const QSignalSpy& spy)
{
    QList<int> result;
    for (const QList<QVariant>& args : spy)
        result.append(args.first().value<InterfaceState>());
    return result;
}

// The PC side: a servers manager that knows the module's address from the
// search, and one server link awaiting the module.
struct Bench
{
    // The mapper knows the module as kMac whatever awaitedMac is. Passing kOtherMac therefore
    // gives a link whose module is identified but not awaited.
    explicit Bench(int windowMs, quint64 awaitedMac = kMac,
                   int disconnectTimeoutMs = CLANServer::kDisconnectTimeoutMs)
        : port(TestSupport::freeTcpPort()),
          link(TestSupport::kPcAddress, port, awaitedMac, nullptr, windowMs, disconnectTimeoutMs)
    {
        mapper.insert(TestSupport::kModuleAddress.toIPv4Address(), kMac);
        manager.setMacIpMapper(&mapper);
        link.setServersManager(&manager);
    }

    // Starts a connection and returns before it is made; the caller waits for it. Binding first
    // fixes the source address, which is what the manager looks up in the mapper to find kMac.
    std::unique_ptr<QTcpSocket> connectModule()
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->bind(TestSupport::kModuleAddress);
        socket->connectToHost(TestSupport::kPcAddress, port);
        return socket;
    }

    // The order of these members matters. The port must be chosen before the link is built with
    // it, and on destruction the link goes first, while the manager and the mapper it relies on
    // still exist.
    MacIpMapper mapper;
    ServersManager manager;
    quint16 port;
    CLANServer link;
};

} // namespace

class TestLanServerLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void openIsRefused_data();
    void openIsRefused();
    void moduleConnectsWithinTheWindow();
    void bytesSentAtOnceByTheModuleAreReported();
    void windowEndsWithoutTheModule();
    void foreignModuleIsRefused();
    void droppedModuleClosesTheLink();
    void closeDisconnectsTheModule();
    void closeCutsOffAConnectionThatDoesNotEnd();
    void closedLinkIgnoresReturningModule();
    void destroyedLinkWithdrawsItsMac();
};

void TestLanServerLink::initTestCase()
{
    // Done before any spy is created: a spy stores signal arguments as QVariants, and states()
    // reads them back as this type.
    qRegisterMetaType<InterfaceState>();
}

void TestLanServerLink::openIsRefused_data()
{
    QTest::addColumn<bool>("withManager");
    QTest::newRow("no servers manager") << false;
    QTest::newRow("port taken by another program") << true;
}

void TestLanServerLink::openIsRefused()
{
    QFETCH(bool, withManager);
    const quint16 port = TestSupport::freeTcpPort();
    QTcpServer squatter;
    // Occupies the port on all addresses in both rows, so the row with a manager fails at
    // listening.
    QVERIFY(squatter.listen(QHostAddress::Any, port));
    ServersManager manager;
    CLANServer link(TestSupport::kPcAddress, port, kMac, nullptr, kShortWindowMs);
    if (withManager)
        link.setServersManager(&manager);
    QSignalSpy changes(&link, &CInterface::stateChanged);

    QVERIFY(!link.open());
    QCOMPARE(link.state(), InterfaceClosed);
    // A refused open leaves no trace: the state never moved to waiting, so there is nothing to
    // announce.
    QVERIFY(changes.isEmpty());
}

void TestLanServerLink::moduleConnectsWithinTheWindow()
{
    Bench bench(kLongWindowMs);
    QSignalSpy changes(&bench.link, &CInterface::stateChanged);
    QVERIFY(bench.link.open());
    QCOMPARE(bench.link.state(), InterfaceWaitingForPeer);

    auto module = bench.connectModule();
    QVERIFY(module->waitForConnected(kConnectWaitMs));
    QTRY_COMPARE(bench.link.state(), InterfaceReady);
    QCOMPARE(states(changes), (QList<int>{InterfaceWaitingForPeer, InterfaceReady}));

    // Created before the module writes, so the signal cannot slip by unseen.
    QSignalSpy ready(&bench.link, &CInterface::readyRead);
    module->write("12.5 N\r\n");
    QVERIFY(ready.wait(kConnectWaitMs));
    QCOMPARE(bench.link.readAll(), QByteArray("12.5 N\r\n"));
    QVERIFY(bench.link.write("SW9\r\n"));
    // sizeof counts the closing zero, 6 in all, so 5 bytes are awaited. Waiting for the full count
    // keeps readAll from returning only part of the command.
    QTRY_COMPARE(module->bytesAvailable(), qint64(sizeof("SW9\r\n") - 1));
    QCOMPARE(module->readAll(), QByteArray("SW9\r\n"));

    QCOMPARE(bench.link.description(),
             QStringLiteral("LAN Server (127.0.0.1,%1)").arg(bench.port));
    const LanServerInfo server = bench.link.connectionInfo().lan().server();
    QVERIFY(!bench.link.connectionInfo().lan().isClient());
    QCOMPARE(server.hostIp, TestSupport::kPcAddress);
    QCOMPARE(server.port, int(bench.port));
    QCOMPARE(server.mac, kMac);
    QCOMPARE(bench.link.serialSettings(), nullptr);
    QCOMPARE(bench.link.interfaceType(), int(CInterface::Network));

    // The window ending later changes nothing.
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(bench.link.state(), InterfaceReady);
}

void TestLanServerLink::bytesSentAtOnceByTheModuleAreReported()
{
    Bench bench(kLongWindowMs);
    QVERIFY(bench.link.open());
    QSignalSpy ready(&bench.link, &CInterface::readyRead);

    // The link's thread comes late to the announcement: the module's first
    // bytes already wait in the accepted socket when the link takes it.
    QSignalSpy announced(&bench.manager, &ServersManager::newDeviceConnected);
    auto module = bench.connectModule();
    QVERIFY(module->waitForConnected(kConnectWaitMs));
    QVERIFY(announced.wait(kConnectWaitMs));
    // Discards the announcement still queued for the link. Otherwise the link would take the
    // socket before the module has written anything.
    QCoreApplication::removePostedEvents(&bench.link, QEvent::MetaCall);
    module->write("hello\r\n");
    QVERIFY(module->waitForBytesWritten(kConnectWaitMs));
    QTest::qWait(TestSupport::scaledMs(100));
    // Repeats the discarded announcement by slot name, now that the bytes are waiting. The link
    // has to report them itself, since no further data will arrive to trigger readyRead.
    QVERIFY(QMetaObject::invokeMethod(&bench.link, "onNewDeviceConnected", Qt::QueuedConnection,
                                      Q_ARG(quint64, kMac)));
    QTRY_COMPARE(bench.link.state(), InterfaceReady);
    QTRY_VERIFY(!ready.isEmpty());
    QCOMPARE(bench.link.readAll(), QByteArray("hello\r\n"));
}

void TestLanServerLink::windowEndsWithoutTheModule()
{
    Bench bench(kShortWindowMs);
    QSignalSpy changes(&bench.link, &CInterface::stateChanged);
    QVERIFY(bench.link.open());
    // Shows that the port was open during the window, which gives the refusal checked later its
    // meaning.
    QVERIFY(portAccepts(bench.port));

    QTRY_COMPARE(bench.link.state(), InterfaceClosed);
    QCOMPARE(states(changes), (QList<int>{InterfaceWaitingForPeer, InterfaceClosed}));
    QTRY_VERIFY(!portAccepts(bench.port));
    QVERIFY(!bench.link.write("x"));
    QVERIFY(bench.link.readAll().isEmpty());

    // A module that turns up late finds no one listening.
    auto module = bench.connectModule();
    QVERIFY(!module->waitForConnected(2000));
    QCOMPARE(bench.link.state(), InterfaceClosed);
}

void TestLanServerLink::foreignModuleIsRefused()
{
    Bench bench(kLongWindowMs, kOtherMac);
    QVERIFY(bench.link.open());

    auto module = bench.connectModule();
    QVERIFY(module->waitForConnected(kConnectWaitMs));
    // The connection is first accepted, as waitForConnected shows, and dropped only after the
    // peer's MAC proves not to be awaited. The link itself goes on waiting.
    QTRY_COMPARE(module->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(bench.link.state(), InterfaceWaitingForPeer);
}

void TestLanServerLink::droppedModuleClosesTheLink()
{
    Bench bench(kLongWindowMs);
    QSignalSpy changes(&bench.link, &CInterface::stateChanged);
    QVERIFY(bench.link.open());
    auto module = bench.connectModule();
    QVERIFY(module->waitForConnected(kConnectWaitMs));
    QTRY_COMPARE(bench.link.state(), InterfaceReady);

    // Waiting again would last for good; the device is gone.
    module->disconnectFromHost();
    QTRY_COMPARE(bench.link.state(), InterfaceClosed);
    QCOMPARE(states(changes),
             (QList<int>{InterfaceWaitingForPeer, InterfaceReady, InterfaceClosed}));
    QVERIFY(!bench.link.write("x"));

    // The MAC is no longer awaited: nobody listens for the module.
    QVERIFY(!portAccepts(bench.port));
    auto again = bench.connectModule();
    QVERIFY(!again->waitForConnected(2000));
    QCOMPARE(bench.link.state(), InterfaceClosed);
}

void TestLanServerLink::closeDisconnectsTheModule()
{
    Bench bench(kLongWindowMs);
    QVERIFY(bench.link.open());
    auto module = bench.connectModule();
    QVERIFY(module->waitForConnected(kConnectWaitMs));
    QTRY_COMPARE(bench.link.state(), InterfaceReady);

    QVERIFY(bench.link.close());
    QCOMPARE(bench.link.state(), InterfaceClosed);
    QTRY_COMPARE(module->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(!bench.link.write("x"));
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(bench.link.state(), InterfaceClosed);  // no renewed waiting
}

void TestLanServerLink::closeCutsOffAConnectionThatDoesNotEnd()
{
    // The last argument shortens the disconnect timeout to 100 ms, the time close() may spend on
    // unsent output.
    Bench bench(kLongWindowMs, kMac, 100);
    QVERIFY(bench.link.open());
    auto module = bench.connectModule();
    QVERIFY(module->waitForConnected(kConnectWaitMs));
    QTRY_COMPARE(bench.link.state(), InterfaceReady);
    // Far more than the loopback buffers hold, and the module does not read
    // while the link closes.
    QVERIFY(bench.link.write(QByteArray(32 * 1024 * 1024, 'x')));

    // Some of the 33,554,432 bytes are still unsent here. close() must nevertheless succeed and
    // leave the link closed, giving up the rest of the output.
    QVERIFY(bench.link.close());
    QCOMPARE(bench.link.state(), InterfaceClosed);
    QVERIFY(!bench.link.write("x"));
    QTRY_COMPARE(module->state(), QAbstractSocket::UnconnectedState);
}

void TestLanServerLink::closedLinkIgnoresReturningModule()
{
    Bench bench(kLongWindowMs);
    QVERIFY(bench.link.open());
    QVERIFY(portAccepts(bench.port));

    // Closed inside the window: the module turning up now cannot bring the
    // link back to life.
    QVERIFY(bench.link.close());
    QCOMPARE(bench.link.state(), InterfaceClosed);
    QTRY_VERIFY(!portAccepts(bench.port));
    auto module = bench.connectModule();
    // The result is ignored on purpose: only the link's state afterwards counts.
    module->waitForConnected(TestSupport::scaledMs(500));
    QTest::qWait(TestSupport::scaledMs(100));
    QCOMPARE(bench.link.state(), InterfaceClosed);
    QVERIFY(!bench.link.write("x"));
}

// Bench is not used because here the link has to die while the manager lives on. The link is never
// closed, so its destructor alone must end the wait for the MAC, and with it the listener.
void TestLanServerLink::destroyedLinkWithdrawsItsMac()
{
    MacIpMapper mapper;
    ServersManager manager;
    manager.setMacIpMapper(&mapper);
    const quint16 port = TestSupport::freeTcpPort();
    {
        CLANServer link(TestSupport::kPcAddress, port, kMac, nullptr, kLongWindowMs);
        link.setServersManager(&manager);
        QVERIFY(link.open());
        QVERIFY(portAccepts(port));
    }
    QTRY_VERIFY(!portAccepts(port));
}

// Runs the tests under a QCoreApplication, which supplies the event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestLanServerLink)
#include "tst_lanserverlink.moc"
