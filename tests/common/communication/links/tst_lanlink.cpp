/*
 * Tests the TCP link against listeners on the loopback interface. open() returns with the link
 * ready or fails, while the far side accepts and reads only when the event loop runs, which is why
 * the checks on the peer retry or wait. State changes are recorded by signal spies and compared as
 * whole lists, so a missing, repeated or extra change fails the test. Two small listeners cover
 * special peers: one notes the address a connection came from, the other leaves the data it is
 * sent unread.
 */
#include "common/communication/links/CLAN.h"
#include "tests/support/LoopbackTcpPeer.h"
#include "tests/support/TimeFactor.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace Common::Communication;

namespace {

const QHostAddress kBoundAddress(QStringLiteral("127.0.0.5"));

// Accepts connections and remembers where each came from.
class RecordingListener : public QTcpServer
{
public:
    RecordingListener() { listen(QHostAddress(QHostAddress::LocalHost), 0); }

    QList<QHostAddress> peers;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // The listener is the socket's parent, so the socket lives until the listener is
        // destroyed.
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        peers.append(socket->peerAddress());
    }
};

// Takes connections and never reads from them, so what the PC sends beyond
// the socket buffers stays unsent.
class StalledListener : public QTcpServer
{
public:
    StalledListener() { listen(QHostAddress(QHostAddress::LocalHost), 0); }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        // Without a limit QTcpSocket reads into its own buffer whenever data arrives, even if
        // nobody asks for it, and the sender would not stall.
        socket->setReadBufferSize(1);
        socket->setSocketDescriptor(descriptor);
    }
};

QList<int> states(const QSignalSpy& spy)
{
    QList<int> result;
    for (const QList<QVariant>& args : spy)
        result.append(args.first().value<InterfaceState>());
    return result;
}

} // namespace

class TestLanLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void exchangesBytesWithTheModule();
    void reportsItsRecords();
    void refusedOpenStaysClosedAndCanBeRetried();
    void peerDropMakesTheLinkClosed();
    void closeEndsTheConnection();
    void closeCutsOffAConnectionThatDoesNotEnd();
    void boundAddressHoldsForEveryOpen();
};

void TestLanLink::initTestCase()
{
    // The spies can store the signal's argument only if its type is known to the meta-type system.
    qRegisterMetaType<InterfaceState>();
}

void TestLanLink::exchangesBytesWithTheModule()
{
    TestSupport::LoopbackTcpPeer module;
    QVERIFY(module.isListening());
    CLAN link(module.address(), module.port());
    QSignalSpy changes(&link, &CInterface::stateChanged);
    QSignalSpy received(&module, &TestSupport::DeviceEndpoint::bytesReceived);

    QVERIFY(link.open());
    QCOMPARE(link.state(), InterfaceReady);
    QCOMPARE(states(changes), QList<int>{InterfaceReady});
    QTRY_VERIFY(module.isConnected());

    QVERIFY(link.write("SW9\r\n"));
    QVERIFY(received.wait(TestSupport::scaledMs(5000)));
    QCOMPARE(received.first().first().toByteArray(), QByteArray("SW9\r\n"));

    QSignalSpy ready(&link, &CInterface::readyRead);
    QVERIFY(module.write("stale\r\n"));
    // The stale bytes must have reached the link before discardInput(), or they would turn up in
    // the later read.
    QVERIFY(ready.wait(TestSupport::scaledMs(5000)));
    link.discardInput();
    QVERIFY(link.readAll().isEmpty());
    QVERIFY(module.write("Mfirmwupd\r\n"));
    QVERIFY(ready.wait(TestSupport::scaledMs(5000)));
    QCOMPARE(link.readAll(), QByteArray("Mfirmwupd\r\n"));
}

void TestLanLink::reportsItsRecords()
{
    TestSupport::LoopbackTcpPeer module;
    CLAN link(module.address(), module.port());
    QCOMPARE(link.description(), QStringLiteral("LAN (127.0.0.1,%1)").arg(module.port()));
    QCOMPARE(link.serialSettings(), nullptr);
    QCOMPARE(link.interfaceType(), int(CInterface::Network));

    // Unbound, the record names the address the socket really used.
    QVERIFY(link.open());
    const ConnectionInfo info = link.connectionInfo();
    QVERIFY(info.hasLan() && info.lan().isClient());
    QCOMPARE(info.lan().client().deviceIp, module.address());
    QCOMPARE(info.lan().client().port, int(module.port()));
    QCOMPARE(info.lan().client().hostIp, QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(info.toString(), link.description());
}

void TestLanLink::refusedOpenStaysClosedAndCanBeRetried()
{
    // The probe takes a free port and gives it up again at the end of the block, so that nothing
    // listens there when the link first opens.
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress(QHostAddress::LocalHost), 0));
        port = probe.serverPort();
    }
    CLAN link(QHostAddress(QHostAddress::LocalHost), port, nullptr, 300, 300);
    QSignalSpy changes(&link, &CInterface::stateChanged);

    QVERIFY(!link.open());
    QCOMPARE(link.state(), InterfaceClosed);
    // The link was closed before and still is, so there is no change to signal.
    QVERIFY(changes.isEmpty());

    // A listener on the very same port lets the same link object succeed.
    TestSupport::LoopbackTcpPeer module(nullptr, port);
    QVERIFY(module.isListening());
    QVERIFY(link.open());
    QCOMPARE(link.state(), InterfaceReady);
}

void TestLanLink::peerDropMakesTheLinkClosed()
{
    TestSupport::LoopbackTcpPeer module;
    CLAN link(module.address(), module.port());
    QSignalSpy changes(&link, &CInterface::stateChanged);

    // Each drop of the module is reported, also after a reopen.
    QVERIFY(link.open());
    QTRY_VERIFY(module.isConnected());
    module.disconnectPeer();
    QTRY_COMPARE(link.state(), InterfaceClosed);
    // Closing a link that the module already dropped succeeds and adds no second closed state to
    // the list below.
    QVERIFY(link.close());
    QVERIFY(link.open());
    QTRY_VERIFY(module.isConnected());
    module.disconnectPeer();
    QTRY_COMPARE(link.state(), InterfaceClosed);
    QCOMPARE(states(changes), (QList<int>{InterfaceReady, InterfaceClosed, InterfaceReady,
                                          InterfaceClosed}));
}

void TestLanLink::closeEndsTheConnection()
{
    TestSupport::LoopbackTcpPeer module;
    QSignalSpy gone(&module, &TestSupport::LoopbackTcpPeer::peerDisconnected);
    CLAN link(module.address(), module.port());
    QVERIFY(link.close());  // never opened
    QCOMPARE(link.state(), InterfaceClosed);

    QVERIFY(link.open());
    QTRY_VERIFY(module.isConnected());
    // Created after the open, so that exactly one change, the closing, is expected.
    QSignalSpy changes(&link, &CInterface::stateChanged);
    QVERIFY(link.close());
    QCOMPARE(link.state(), InterfaceClosed);
    QCOMPARE(states(changes), QList<int>{InterfaceClosed});
    QVERIFY(gone.wait(TestSupport::scaledMs(5000)));
    QVERIFY(!link.write("x"));
}

void TestLanLink::closeCutsOffAConnectionThatDoesNotEnd()
{
    StalledListener module;
    QVERIFY(module.isListening());
    // The last argument is short so that close() soon gives up on the stalled connection.
    CLAN link(QHostAddress(QHostAddress::LocalHost), module.serverPort(), nullptr,
              CLAN::kConnectTimeoutMs, 100);
    QVERIFY(link.open());
    // Far more than the loopback buffers hold: the socket cannot finish
    // closing while the module does not read.
    QVERIFY(link.write(QByteArray(32 * 1024 * 1024, 'x')));
    QSignalSpy changes(&link, &CInterface::stateChanged);

    // close() returns true and signals a single change even though data is still unsent.
    QVERIFY(link.close());
    QCOMPARE(link.state(), InterfaceClosed);
    QCOMPARE(states(changes), QList<int>{InterfaceClosed});
    QVERIFY(!link.write("x"));
    // Open again on the same link.
    QVERIFY(link.open());
    QCOMPARE(link.state(), InterfaceReady);
}

void TestLanLink::boundAddressHoldsForEveryOpen()
{
    RecordingListener module;
    QVERIFY(module.isListening());
    CLAN link(QHostAddress(QHostAddress::LocalHost), module.serverPort());
    // Bound once, before the first open. Both connections must come from this address, the second
    // one after a close too.
    link.bindLocal(kBoundAddress);

    QVERIFY(link.open());
    QCOMPARE(link.connectionInfo().lan().client().hostIp, kBoundAddress);
    QVERIFY(link.close());
    QVERIFY(link.open());

    // The listener records a connection when the event loop runs, so the second may not be there
    // yet.
    QTRY_COMPARE(module.peers.size(), 2);
    QCOMPARE(module.peers, (QList<QHostAddress>{kBoundAddress, kBoundAddress}));
}

QTEST_GUILESS_MAIN(TestLanLink)
#include "tst_lanlink.moc"
