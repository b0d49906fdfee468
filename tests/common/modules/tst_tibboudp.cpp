/*
 * Checks TibboUdp, which sends one command at a time to a module and reports its outcome through
 * commandFinished. A test issues a command through the Fixture, waits until the signal spy has the
 * expected number of outcomes and then looks at the finish kind, the parsed response and the
 * sender. The simulated module can answer, refuse, delay or stay silent, which leads to the
 * different finish kinds. Datagrams that belong to no pending command may appear in the log but
 * must not produce an outcome.
 */
#include "common/communication/log/Logger.h"
#include "common/modules/TibboUdp.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/modules/LoopbackModuleAddresses.h"
#include "tests/support/modules/SimulatedTibboModule.h"

#include <QSignalSpy>
#include <QtTest>

using Common::Communication::ITibboUdpAsyncRequester;
using Common::Communication::Logger;
using Common::Communication::TibboUdp;
using Common::Communication::TibboUdpCommand;
using Common::Communication::TibboUdpFinishStatus;
using Common::Communication::UdpFinishKind;
using TestSupport::SimulatedTibboModule;
namespace TU = Common::Communication::TibboUtils;

// Lets QVariant hold a CommandInfo, which the data column and QFETCH below need. It has to stand
// outside any namespace and before their first use.
Q_DECLARE_METATYPE(Common::Communication::TibboUtils::CommandInfo)

namespace {

const QHostAddress kLocal = TestSupport::kPcAddress;
const QHostAddress kModule = TestSupport::kModuleAddress;
const int kShortTimeoutMs = TestSupport::scaledMs(150);

// A requester towards one simulated module, with a short reply time.
struct Fixture
{
    Fixture()
        : udp(kLocal, logger, nullptr, module.port())
        , finished(&udp, &TibboUdp::commandFinished)
    {
        udp.setDefaultTimeout(kShortTimeoutMs);
    }

    // Returns at once with whether the command was accepted. The outcome, even a failure to send,
    // arrives later in finished.
    bool request(const TU::CommandInfo& command)
    {
        return udp.requestCommand(TibboUdpCommand{command, module.address(), {}}, {}, {});
    }

    // Valid only for outcomes already recorded, so wait for the count before asking for index i.
    TibboUdpFinishStatus result(int i) const
    {
        return finished.at(i).at(0).value<TibboUdpFinishStatus>();
    }

    // The order of these members matters: udp is constructed with the module's port and the
    // logger, and the spy connects to udp. On destruction the spy goes first and the module last.
    SimulatedTibboModule module{kModule};
    Logger logger;
    TibboUdp udp;
    QSignalSpy finished;
};

} // namespace

class TestTibboUdp : public QObject
{
    Q_OBJECT

private slots:
    void answersToItsInterfaceName();
    void repliesAreParsedAgainstTheCommandSent_data();
    void repliesAreParsedAgainstTheCommandSent();
    void secondRequestIsRefused();
    void rebootIsNotAnswered();
    void timeout();
    void emptyDatagramFailsToSend();
    void lateReplyIsNotTakenForTheNextCommand();
};

void TestTibboUdp::answersToItsInterfaceName()
{
    Fixture f;
    QObject* object = &f.udp;
    QCOMPARE(static_cast<ITibboUdpAsyncRequester*>(&f.udp),
             static_cast<ITibboUdpAsyncRequester*>(object->qt_metacast("ITibboUdpAsyncRequester")));
    // qt_metacast returns a void pointer, so it must already point at the interface part of the
    // object, which need not share the QObject's address. The comparison above checks that, and
    // qobject_cast relies on it.
    QVERIFY(qobject_cast<ITibboUdpAsyncRequester*>(object));
}

void TestTibboUdp::repliesAreParsedAgainstTheCommandSent_data()
{
    QTest::addColumn<TU::CommandInfo>("command");
    QTest::addColumn<QByteArray>("scriptedReply");  // empty: the module's own answer
    QTest::addColumn<int>("status");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("login") << TU::loginCommand() << QByteArray() << 1 << QVariant();
    QTest::newRow("get baud rate") << TU::getCommand(TU::BR) << QByteArray() << 1 << QVariant(115200);
    QTest::newRow("get port") << TU::getCommand(TU::PN) << QByteArray() << 1 << QVariant(1001);
    // A bare "A" is a positive answer, so the status is 1, but the value stays invalid instead of
    // becoming 0.
    QTest::newRow("get DHCP without value") << TU::getCommand(TU::DH) << QByteArray("A") << 1 << QVariant();
    QTest::newRow("select") << TU::selectCommand(0x0A0B0C0D0E0FULL) << QByteArray() << 1 << QVariant();
    // A refusal is still a reply: the finish kind is ReplyReceived and only the status, 5 for "F",
    // tells it apart.
    QTest::newRow("refused set") << TU::setCommand(TU::PN, 80) << QByteArray("F") << 5 << QVariant();
}

void TestTibboUdp::repliesAreParsedAgainstTheCommandSent()
{
    QFETCH(TU::CommandInfo, command);
    QFETCH(QByteArray, scriptedReply);
    QFETCH(int, status);
    QFETCH(QVariant, value);

    Fixture f;
    if (!scriptedReply.isEmpty())
        f.module.scriptReply(TU::serialize(command), scriptedReply);
    QVERIFY(f.request(command));
    QTRY_COMPARE(f.finished.size(), 1);
    QCOMPARE(f.module.requestData(), QList<QByteArray>{TU::serialize(command)});

    const TibboUdpFinishStatus result = f.result(0);
    QCOMPARE(result.finishKind, int(UdpFinishKind::ReplyReceived));
    QCOMPARE(result.response.status(), status);
    // Validity is compared first because toInt() gives 0 for an invalid value, which would look
    // like a real 0.
    QCOMPARE(result.response.value().isValid(), value.isValid());
    if (value.isValid())
        QCOMPARE(result.response.value().toInt(), value.toInt());
    QCOMPARE(result.sender, kModule);
}

void TestTibboUdp::secondRequestIsRefused()
{
    Fixture f;
    // The reply takes 300 ms, which could exceed the fixture's short reply time; with 5 s the
    // first command ends by its reply and not by a timeout.
    f.udp.setDefaultTimeout(5000);
    f.module.setReplyDelay(300);
    QVERIFY(f.request(TU::loginCommand()));
    QVERIFY(!f.request(TU::logoutCommand()));
    QTRY_COMPARE(f.module.requests().size(), 1);
    // Tried again once the module has the login but its reply is still on the way: being sent does
    // not make the requester free.
    QVERIFY(!f.request(TU::logoutCommand()));
    QTRY_COMPARE(f.finished.size(), 1);
    QVERIFY(f.request(TU::logoutCommand()));
    QTRY_COMPARE(f.finished.size(), 2);
    QCOMPARE(f.result(0).finishKind, int(UdpFinishKind::ReplyReceived));
    QCOMPARE(f.result(1).finishKind, int(UdpFinishKind::ReplyReceived));
    // A single O shows that the two refused logouts were never sent late.
    QCOMPARE(f.module.requestData(), (QList<QByteArray>{"L", "O"}));
}

void TestTibboUdp::rebootIsNotAnswered()
{
    Fixture f;
    QVERIFY(f.request(TU::rebootCommand()));
    QTRY_COMPARE(f.finished.size(), 1);
    QCOMPARE(f.result(0).finishKind, int(UdpFinishKind::NoReplyExpected));
    QCOMPARE(f.result(0).response.status(), 0);
    QVERIFY(f.result(0).sender.isNull());
    QVERIFY(f.request(TU::loginCommand()));  // idle again at once
    QTRY_COMPARE(f.finished.size(), 2);
    QCOMPARE(f.result(1).finishKind, int(UdpFinishKind::ReplyReceived));

    // Something the module sends on its own afterwards is only logged.
    while (f.logger.hasData())
        f.logger.takeFirst();
    f.module.sendTo(kLocal, f.module.requests().first().senderPort, "A");
    QTRY_VERIFY(f.logger.hasData());
    QVERIFY(f.logger.takeFirst().incoming);
    // Waits longer than the reply time, so that neither the stray datagram nor a leftover timer
    // could add a third outcome unnoticed.
    QTest::qWait(kShortTimeoutMs + TestSupport::scaledMs(50));
    QCOMPARE(f.finished.size(), 2);
    QCOMPARE(f.module.rebootCount(), 1);
}

void TestTibboUdp::timeout()
{
    Fixture f;
    f.module.scriptSilence("GIP");
    QVERIFY(f.request(TU::getCommand(TU::IP)));
    QTRY_COMPARE(f.finished.size(), 1);
    QCOMPARE(f.result(0).finishKind, int(UdpFinishKind::NoReply));
    // Without a reply the response stays at status 0, which differs from both 1 for accepted and 5
    // for refused.
    QCOMPARE(f.result(0).response.status(), 0);
    QVERIFY(!f.result(0).response.value().isValid());
    QVERIFY(f.result(0).sender.isNull());
}

void TestTibboUdp::emptyDatagramFailsToSend()
{
    Fixture f;
    // The request is accepted although nothing can be sent; the caller learns of it only through
    // the signal.
    QVERIFY(f.request(TU::volatileSetCommand(TU::RC, true)));
    QTRY_COMPARE(f.finished.size(), 1);
    QCOMPARE(f.result(0).finishKind, int(UdpFinishKind::SendFailed));
    QVERIFY(f.module.requests().isEmpty());
}

void TestTibboUdp::lateReplyIsNotTakenForTheNextCommand()
{
    Fixture f;
    // The reply comes about 300 ms after the command has been given up, when no command is
    // pending.
    f.module.setReplyDelay(kShortTimeoutMs + 300);
    QVERIFY(f.request(TU::getCommand(TU::PN)));
    QTRY_COMPARE(f.finished.size(), 1);
    QCOMPARE(f.result(0).finishKind, int(UdpFinishKind::NoReply));
    while (f.logger.hasData())
        f.logger.takeFirst();
    // The next command must not start before the late reply has arrived, or the test would not
    // know when it came. The log is emptied first, so its next entry is that reply.
    QTRY_VERIFY(f.logger.hasData());  // the late "A1001" has come
    QCOMPARE(f.logger.takeFirst().data, QByteArray("A1001"));
    QCOMPARE(f.finished.size(), 1);

    // With the old delay this command would run into its timeout as well.
    f.module.setReplyDelay(0);
    QVERIFY(f.request(TU::getCommand(TU::BR)));
    QTRY_COMPARE(f.finished.size(), 2);
    // The late reply carried 1001, so 115200 can only come from the answer to this command.
    QCOMPARE(f.result(1).response.value().toInt(), 115200);
}

// Runs the tests under a QCoreApplication: sockets, timers and the QTRY macros need an event loop
// but no GUI.
QTEST_GUILESS_MAIN(TestTibboUdp)
#include "tst_tibboudp.moc"
