/*
 * Checks the loopback TCP peer and the line simulator on top of it over real local sockets. The
 * first test covers the peer's connection handling, the second the order, delay and bookkeeping of
 * scripted replies. Both run in one thread, so the QTRY_ forms are needed to let the event loop
 * deliver what the other end sent.
 */
#include "tests/support/LineDeviceSimulator.h"
#include "tests/support/LoopbackTcpPeer.h"
#include "tests/support/TimeFactor.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

using namespace TestSupport;
using Reply = LineDeviceSimulator::Reply;

class TestLineDeviceSimulator : public QObject
{
    Q_OBJECT

private slots:
    void tcpPeerServesOneConnectionAtATime();
    void repliesKeepTheirOrderAndScript();
};

void TestLineDeviceSimulator::tcpPeerServesOneConnectionAtATime()
{
    LoopbackTcpPeer peer;
    QVERIFY(peer.isListening());
    QCOMPARE(peer.address(), QHostAddress(QHostAddress::LocalHost));
    QSignalSpy connected(&peer, &LoopbackTcpPeer::peerConnected);
    QSignalSpy disconnected(&peer, &LoopbackTcpPeer::peerDisconnected);

    QTcpSocket first;
    first.connectToHost(peer.address(), peer.port());
    QVERIFY(first.waitForConnected(TestSupport::scaledMs(2000)));
    QTRY_COMPARE(connected.count(), 1);
    QVERIFY(peer.isConnected());

    // While the first client is served, a second one ends up disconnected and raises no
    // peerConnected, so the count stays at 1.
    QTcpSocket second;
    second.connectToHost(peer.address(), peer.port());
    QTRY_COMPARE(second.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(connected.count(), 1);

    QVERIFY(peer.write("hello"));
    QTRY_COMPARE(first.bytesAvailable(), qint64(5));
    QCOMPARE(first.readAll(), QByteArray("hello"));

    // The device side drops the connection; a new one is then served.
    peer.disconnectPeer();
    QTRY_COMPARE(first.state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(disconnected.count(), 1);
    QVERIFY(!peer.isConnected());
    QVERIFY(!peer.write("x"));

    QTcpSocket third;
    third.connectToHost(peer.address(), peer.port());
    QVERIFY(third.waitForConnected(TestSupport::scaledMs(2000)));
    QTRY_COMPARE(connected.count(), 2);
}

void TestLineDeviceSimulator::repliesKeepTheirOrderAndScript()
{
    LoopbackTcpPeer peer;
    LineDeviceSimulator sim(peer);
    QTcpSocket program;
    program.connectToHost(peer.address(), peer.port());
    QVERIFY(program.waitForConnected(TestSupport::scaledMs(2000)));
    QTRY_VERIFY(peer.isConnected());

    // The standing answer "1" comes after 80 ms. The one-shot "first" takes precedence once, and
    // "B" gets no reply.
    sim.answer("A", {"1"}, 80);
    sim.answerNext("A", Reply::lines({"first"}));
    sim.ignore("B");

    QByteArray got;
    program.write("A\r\n");
    // Each retry appends what has arrived so far, so a reply split over several reads still
    // matches.
    QTRY_COMPARE((got += program.readAll()), QByteArray("first\r\n"));

    // A delayed reply holds back what is sent after it.
    got.clear();
    QElapsedTimer clock;
    clock.start();
    program.write("B\r\nA\r\n");
    // Three lines are the earlier "A" plus "B" and "A". Waiting for them ensures that the delayed
    // "1" is already pending when "2" is sent.
    QTRY_COMPARE(sim.receivedLines().size(), 3);
    sim.sendLine("2");
    QTRY_COMPARE((got += program.readAll()), QByteArray("1\r\n2\r\n"));
    // Allows 10 ms of timer tolerance below the 80 ms delay.
    QVERIFY(clock.elapsed() >= 70);

    QCOMPARE(sim.count("A"), 2);
    QCOMPARE(sim.count("B"), 1);
    const QList<qint64> times = sim.times("A");
    QVERIFY(times.at(0) <= times.at(1));
    QVERIFY(times.at(1) <= sim.elapsedMs());
    QCOMPARE(sim.receivedBytes(), QByteArray("A\r\nB\r\nA\r\n"));
}

QTEST_GUILESS_MAIN(TestLineDeviceSimulator)
#include "tst_linedevicesimulator.moc"
