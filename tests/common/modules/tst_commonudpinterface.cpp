/*
 * Exercises the request cycle of CommonUdpInterface over real loopback sockets with simulated
 * modules as peers. RawEndpoint holds one pending request, which the base class fetches through
 * the overrides, sends, and ends through one of four handlers that the endpoint turns into lists
 * and counters. The tests wait on those and then compare what the module received and what the
 * Logger recorded. A datagram that is not accepted as the reply still appears in the log, and
 * several tests depend on that difference.
 */
#include "common/communication/log/Logger.h"
#include "common/modules/CommonUdpInterface.h"
#include "common/modules/EspUtils.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/modules/SimulatedEspModule.h"
#include "tests/support/modules/LoopbackModuleAddresses.h"
#include "tests/support/modules/SimulatedTibboModule.h"

#include <QElapsedTimer>
#include <QUdpSocket>
#include <QtTest>

using Common::Communication::CommonUdpInterface;
using Common::Communication::LogRecord;
using Common::Communication::Logger;
using Common::Communication::UdpRequest;
using TestSupport::SimulatedEspModule;
using TestSupport::SimulatedTibboModule;
namespace EU = Common::Communication::EspUtils;

// Needed for the command column of espExchange_data(), which passes through QVariant.
Q_DECLARE_METATYPE(Common::Communication::EspUtils::CommandInfo)

namespace {

const QHostAddress kLocal = TestSupport::kPcAddress;
const QHostAddress kModuleA = TestSupport::kModuleAddress;
const QHostAddress kModuleB = TestSupport::kOtherModuleAddress;
using TestSupport::kBroadcastStandIn;
// Short because several tests sit through it, either to see a timeout or to show that none comes.
const int kShortTimeoutMs = TestSupport::scaledMs(150);

// The transport with the thinnest protocol on top: raw bytes out, raw replies in.
class RawEndpoint : public CommonUdpInterface
{
public:
    RawEndpoint(Logger& logger, quint16 port)
        : CommonUdpInterface(kLocal, logger, port)
    {
        // Requests to this address count as broadcasts: they are logged as BROADCAST and accept a
        // reply from another address.
        setBroadcastAddress(kBroadcastStandIn);
        setDefaultTimeout(kShortTimeoutMs);
    }

    bool request(const QByteArray& data, const QHostAddress& to, bool expectReply = true,
                 std::optional<int> timeout = std::nullopt)
    {
        // The lambda fills the pending slot only if the request is accepted. A refused one leaves
        // the stored request as it was, so in oneRequestAtATime() the early "O" does not replace
        // "L".
        return queueRequest([&] { m_pending = UdpRequest{data, to, expectReply, timeout, {}}; });
    }

    QList<QByteArray> replies;
    QList<QHostAddress> senders;
    int timeouts = 0;
    int sendFailures = 0;
    int writtenWithoutReply = 0;

    // Sums up the four ways a request can end, so a test can wait for the end without knowing
    // which it will be. Stray or late datagrams must not raise it.
    int finishes() const { return replies.size() + timeouts + sendFailures + writtenWithoutReply; }

protected:
    // Both lists grow together, so the same index in each belongs to the same reply.
    void handleDatagram(const QByteArray& data, const QHostAddress& sender) override
    {
        replies.append(data);
        senders.append(sender);
    }
    void handleTimeout() override { ++timeouts; }
    void handleSendFailed() override { ++sendFailures; }
    void handleNoReplyExpected() override { ++writtenWithoutReply; }
    bool hasPendingCommand() const override { return m_pending.has_value(); }
    // May be called only while a request is pending, because it dereferences the optional without
    // a check.
    UdpRequest buildRequest() const override { return *m_pending; }
    // Empties the slot but says nothing about a reply still being awaited; refusing new requests
    // during that phase is up to the base class.
    void takePendingCommand() override { m_pending.reset(); }

private:
    std::optional<UdpRequest> m_pending;
};

// Empties the logger, so a second call returns just the records added since.
QList<LogRecord> drain(Logger& logger)
{
    QList<LogRecord> records;
    while (logger.hasData())
        records.append(logger.takeFirst());
    return records;
}

// Moves what the log holds into records; returns how many there are by now.
int collect(Logger& logger, QList<LogRecord>& records)
{
    // QTRY_COMPARE evaluates its expression again on each poll, so records taken by earlier polls
    // have to be kept.
    records += drain(logger);
    return records.size();
}

} // namespace

class TestCommonUdpInterface : public QObject
{
    Q_OBJECT

private slots:
    void espExchange_data();
    void espExchange();
    void logsSentAndReceived();
    void oneRequestAtATime();
    void requestWithoutReply();
    void failedWriteIsNotLogged();
    void defaultTimeout();
    void replyFromAnotherPortIsOnlyLogged();
    void lateReplyIsOnlyLogged();
    void unicastReplyOnlyFromItsDestination();
    void broadcastReplyFromAnyModule();
};

void TestCommonUdpInterface::espExchange_data()
{
    QTest::addColumn<bool>("upperCaseModule");
    QTest::addColumn<EU::CommandInfo>("command");
    QTest::addColumn<QByteArray>("reply");  // empty: the module stays silent

    // The flag chooses the letter case of the address in the command. The number is the one the
    // status replies show as 00:12:ab:34:cd:56 or 00:12:AB:34:CD:56.
    const auto select = [](bool upper) {
        return EU::CommandInfo(EU::SelectModule,
                               QVariant::fromValue(EU::SelectParams{0x0012AB34CD56ULL, upper}));
    };
    QTest::newRow("status") << false << EU::CommandInfo(EU::Status, {})
                            << QByteArray("00:12:ab:34:cd:56,3");
    QTest::newRow("status, upper-case module") << true << EU::CommandInfo(EU::Status, {})
                                               << QByteArray("00:12:AB:34:CD:56,3");
    QTest::newRow("select lower case") << false << select(false) << QByteArray("OK");
    QTest::newRow("select upper case") << true << select(true) << QByteArray("OK");
    // Same address, but written in lower case for an upper-case module: it stays silent, so the
    // case matters.
    QTest::newRow("select in the other case") << true << select(false) << QByteArray();
    QTest::newRow("config") << false << EU::CommandInfo(EU::ReadConfig, {})
                            << QByteArray("2,0,0,1,127.0.0.2,127.0.0.1,255.0.0.0,2,0.0.0.0,2001");
    QTest::newRow("tcp config")
        << false
        << EU::CommandInfo(EU::TcpConfigure,
                           QVariant::fromValue(EU::TcpConfig{1, 3003, QHostAddress("127.0.0.1"), true}))
        << QByteArray("OK");
}

void TestCommonUdpInterface::espExchange()
{
    QFETCH(bool, upperCaseModule);
    QFETCH(EU::CommandInfo, command);
    QFETCH(QByteArray, reply);

    SimulatedEspModule module(kModuleA, upperCaseModule);
    QVERIFY(module.isBound());
    Logger logger;
    RawEndpoint endpoint(logger, module.port());

    QVERIFY(endpoint.request(EU::serialize(command), module.address()));
    QTRY_COMPARE(endpoint.finishes(), 1);
    QCOMPARE(module.requests(), QList<QByteArray>{EU::serialize(command)});
    // Silence has to end as a timeout, and there is no reply to parse.
    if (reply.isEmpty()) {
        QCOMPARE(endpoint.timeouts, 1);
        return;
    }
    QCOMPARE(endpoint.replies, QList<QByteArray>{reply});
    // Status is the one command in the table whose reply need not parse as ok.
    QVERIFY(EU::parseResponse(reply, command.id).ok || command.id == EU::Status);
}

// The second request starts after the first has finished, so the four records come in the order
// sent, received, sent, received. A sent broadcast is logged as BROADCAST, its reply under the
// address of the module that answered.
void TestCommonUdpInterface::logsSentAndReceived()
{
    SimulatedTibboModule module(kModuleA);
    QVERIFY(module.listenOnBroadcast(kBroadcastStandIn));
    Logger logger;
    RawEndpoint endpoint(logger, module.port());
    const QString port = QString::number(module.port());

    QVERIFY(endpoint.request("L", module.address()));
    QTRY_COMPARE(endpoint.finishes(), 1);
    QVERIFY(endpoint.request("X", kBroadcastStandIn));
    QTRY_COMPARE(endpoint.finishes(), 2);
    QCOMPARE(endpoint.replies.size(), 2);

    const QList<LogRecord> records = drain(logger);
    QCOMPARE(records.size(), 4);
    QCOMPARE(records[0].incoming, false);
    QCOMPARE(records[0].interface, "127.0.0.2," + port);
    QCOMPARE(records[0].data, QByteArray("L"));
    QCOMPARE(records[1].incoming, true);
    QCOMPARE(records[1].interface, "127.0.0.2," + port);
    QCOMPARE(records[1].data, QByteArray("A"));
    QCOMPARE(records[2].interface, "BROADCAST," + port);
    QCOMPARE(records[2].data, QByteArray("X"));
    QCOMPARE(records[3].interface, "127.0.0.2," + port);
    // Compared with what the endpoint received, so the test does not depend on the text of the
    // module's answer to "X".
    QCOMPARE(records[3].data, endpoint.replies.at(1));
    QVERIFY(records[0].date.isValid() && records[0].time.isValid());
}

void TestCommonUdpInterface::oneRequestAtATime()
{
    SimulatedTibboModule module(kModuleA);
    // Keeps the reply outstanding long enough to try a second request meanwhile; the 5000 ms
    // timeout below stops this delay from counting as a timeout.
    module.setReplyDelay(300);
    Logger logger;
    RawEndpoint endpoint(logger, module.port());
    endpoint.setDefaultTimeout(5000);

    QVERIFY(endpoint.request("L", module.address()));
    QVERIFY(!endpoint.request("O", module.address()));  // stored, not yet sent
    // Arrival at the module proves that "L" has left the pending slot, so the next refusal tests
    // the waiting phase.
    QTRY_COMPARE(module.requestData().size(), 1);
    QVERIFY(!endpoint.request("O", module.address()));  // awaiting the reply
    QTRY_COMPARE(endpoint.replies.size(), 1);
    QVERIFY(endpoint.request("O", module.address()));
    QTRY_COMPARE(endpoint.replies.size(), 2);
    QCOMPARE(endpoint.timeouts, 0);
    QCOMPARE(module.requestData(), (QList<QByteArray>{"L", "O"}));
}

void TestCommonUdpInterface::requestWithoutReply()
{
    SimulatedTibboModule module(kModuleA);
    Logger logger;
    RawEndpoint endpoint(logger, module.port());

    QVERIFY(endpoint.request("E", module.address(), false));
    QTRY_COMPARE(endpoint.writtenWithoutReply, 1);
    QVERIFY(endpoint.request("L", module.address()));
    QTRY_COMPARE(endpoint.replies.size(), 1);
    // Outlasts the default timeout, so a timer left running by either request would have raised
    // the counter.
    QTest::qWait(kShortTimeoutMs + TestSupport::scaledMs(50));
    QCOMPARE(endpoint.timeouts, 0);
}

void TestCommonUdpInterface::failedWriteIsNotLogged()
{
    Logger logger;
    RawEndpoint endpoint(logger, 9);
    // The empty payload is what provokes the failed send. No module is set up, as nothing should
    // reach one.
    QVERIFY(endpoint.request(QByteArray(), kModuleA));
    QTRY_COMPARE(endpoint.sendFailures, 1);
    QVERIFY(!logger.hasData());
    QTest::qWait(kShortTimeoutMs + TestSupport::scaledMs(50));
    QCOMPARE(endpoint.timeouts, 0);
}

void TestCommonUdpInterface::defaultTimeout()
{
    SimulatedTibboModule module(kModuleA);
    // A scripted silence is used up by one request, hence two for the two requests below.
    module.scriptSilence("L");
    module.scriptSilence("L");
    Logger logger;
    RawEndpoint endpoint(logger, module.port());

    QElapsedTimer clock;
    clock.start();
    QVERIFY(endpoint.request("L", module.address()));
    QTRY_COMPARE(endpoint.timeouts, 1);
    QVERIFY(clock.elapsed() >= kShortTimeoutMs * 9 / 10);  // coarse timers may fire 5% early

    // A timeout given with the request wins.
    clock.restart();
    const int givenTimeoutMs = TestSupport::scaledMs(1000);
    QVERIFY(endpoint.request("L", module.address(), true, givenTimeoutMs));
    // By now the default timeout would have fired for the second request, so an unchanged count
    // shows that the given one is in force.
    QTest::qWait(kShortTimeoutMs + TestSupport::scaledMs(50));
    QCOMPARE(endpoint.timeouts, 1);
    QTRY_COMPARE_WITH_TIMEOUT(endpoint.timeouts, 2, 2 * givenTimeoutMs);
    QVERIFY(clock.elapsed() >= givenTimeoutMs * 9 / 10);
}

void TestCommonUdpInterface::replyFromAnotherPortIsOnlyLogged()
{
    SimulatedTibboModule module(kModuleA);
    module.scriptSilence("L");
    Logger logger;
    RawEndpoint endpoint(logger, module.port());
    QUdpSocket otherPort;
    // Port 0 lets the system pick a free port, so this socket shares the module's address but not
    // its port.
    QVERIFY(otherPort.bind(kModuleA, 0));

    QVERIFY(endpoint.request("L", module.address()));
    QTRY_COMPARE(module.requests().size(), 1);
    // The endpoint's own port is learned from the request it sent. The stray "A" would pass as a
    // normal answer but for its source port.
    otherPort.writeDatagram("A", kLocal, module.requests().first().senderPort);
    QTRY_COMPARE(endpoint.timeouts, 1);
    QVERIFY(endpoint.replies.isEmpty());
    const QList<LogRecord> records = drain(logger);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[1].interface, "127.0.0.2," + QString::number(otherPort.localPort()));
}

void TestCommonUdpInterface::lateReplyIsOnlyLogged()
{
    SimulatedTibboModule module(kModuleA);
    // With a scale factor of 1 the reply comes after 150 + 300 = 450 ms, well after the timeout at
    // 150 ms.
    module.setReplyDelay(kShortTimeoutMs + 300);
    Logger logger;
    RawEndpoint endpoint(logger, module.port());

    QVERIFY(endpoint.request("L", module.address()));
    QTRY_COMPARE(endpoint.timeouts, 1);
    QList<LogRecord> records;
    // The first record is the request, the second the late reply.
    QTRY_COMPARE(collect(logger, records), 2);
    QVERIFY(records.last().incoming);
    QTest::qWait(TestSupport::scaledMs(20));
    QCOMPARE(endpoint.finishes(), 1);
}

void TestCommonUdpInterface::unicastReplyOnlyFromItsDestination()
{
    SimulatedTibboModule addressed(kModuleA);
    addressed.scriptSilence("L");
    // Same port as the addressed module, so the sender's address is the sole difference.
    SimulatedTibboModule other(kModuleB, addressed.port());
    QVERIFY(other.isBound());
    Logger logger;
    RawEndpoint endpoint(logger, addressed.port());

    QVERIFY(endpoint.request("L", addressed.address()));
    QTRY_COMPARE(addressed.requests().size(), 1);
    other.sendTo(kLocal, addressed.requests().first().senderPort, "A");
    QTRY_COMPARE(endpoint.timeouts, 1);
    QVERIFY(endpoint.replies.isEmpty());

    // The scripted silence is spent, so this time the addressed module answers, which also shows
    // that the endpoint works on after a timeout.
    QVERIFY(endpoint.request("L", addressed.address()));
    QTRY_COMPARE(endpoint.replies.size(), 1);
    QCOMPARE(endpoint.senders.first(), addressed.address());
}

void TestCommonUdpInterface::broadcastReplyFromAnyModule()
{
    SimulatedTibboModule module(kModuleB);
    QVERIFY(module.listenOnBroadcast(kBroadcastStandIn));
    Logger logger;
    RawEndpoint endpoint(logger, module.port());

    QVERIFY(endpoint.request("X", kBroadcastStandIn));
    QTRY_COMPARE(endpoint.replies.size(), 1);
    // The reply comes from the module's own address and not from the one the request went to,
    // which the rule for single destinations would reject.
    QCOMPARE(endpoint.senders.first(), kModuleB);
    QVERIFY(module.requests().first().viaBroadcast);
}

QTEST_GUILESS_MAIN(TestCommonUdpInterface)
#include "tst_commonudpinterface.moc"
