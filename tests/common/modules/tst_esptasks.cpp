#include "common/modules/EspTaskFacade.h"
#include "tests/support/modules/EspTaskBench.h"

#include <QtTest>

using Common::Communication::EspUdpFinishedStatus;
using Common::Communication::ModuleConfig;
using Common::Communication::SetConfigResult;
using TestSupport::EspTaskBench;
using TestSupport::loopbackClientConfig;

namespace {

using Bytes = QList<QByteArray>;

} // namespace

class TestEspTasks : public QObject
{
    Q_OBJECT

private slots:
    void finishStatusIsRegisteredUnderItsName();
    void readFillsWhatTheModuleCannotSay();
    void failedReadKeepsADefaultConfiguration();
    void writeSendsTheScriptAndSelectsByBroadcast_data();
    void writeSendsTheScriptAndSelectsByBroadcast();
    void writeOutcomes_data();
    void writeOutcomes();
    void secondOperationIsRefused();
};

void TestEspTasks::finishStatusIsRegisteredUnderItsName()
{
    // The bench comes first so that its objects exist before the lookup. QMetaType::type searches
    // by the written name and gives 0 for an unknown one, and queued signal arguments depend on
    // the same names.
    EspTaskBench b;
    QCOMPARE(QMetaType::type("Common::Communication::EspUdpFinishedStatus"),
             qMetaTypeId<EspUdpFinishedStatus>());
    QCOMPARE(QMetaType::type("Common::Communication::EspUtils::Config"),
             qMetaTypeId<Common::Communication::EspUtils::Config>());
}

void TestEspTasks::readFillsWhatTheModuleCannotSay()
{
    EspTaskBench b;
    b.module.config().clientMode = true;
    b.module.config().remoteIp = "127.0.0.1";
    b.module.config().dhcp = true;
    b.module.config().addressObtained = false;
    QVERIFY(b.facade.readInfo(b.address()));
    QVERIFY(b.finishedWith(true));
    QCOMPARE(b.sentLog(), Bytes{"127.0.0.2 AT+ACONFIG?\r\n"});

    const auto read = b.facade.lastReadResult();
    QVERIFY(!read.addressObtained);
    QVERIFY(read.config.dhcp);
    QCOMPARE(read.config.ip, QHostAddress(QStringLiteral("127.0.0.2")));
    QCOMPARE(read.config.routingMode, 1);
    // The configuration reply has a single port field, so 2001 has to turn up as both the local
    // and the remote port.
    QCOMPARE(read.config.port, quint16(2001));
    QCOMPARE(read.config.remotePort, quint16(2001));
    // Protocol, baud rate and parity have no field in the reply. The read supplies 0, 115200 and 0
    // for them, and a later comparison after a write works against these values.
    QCOMPARE(read.config.protocol, 0);
    QCOMPARE(read.config.baud, quint32(115200));
    QCOMPARE(read.config.parity, quint32(0));
}

void TestEspTasks::failedReadKeepsADefaultConfiguration()
{
    EspTaskBench b;
    b.module.ignoreNext(1);
    QVERIFY(b.facade.readInfo(b.address()));
    QVERIFY(b.finishedWith(false));
    // A successful read gives 115200 here, so 0 shows that the defaults were not filled in for a
    // module that stayed silent.
    QCOMPARE(b.facade.lastReadResult().config.baud, quint32(0));
    QVERIFY(b.facade.lastReadResult().config.ip.isNull());
}

void TestEspTasks::writeSendsTheScriptAndSelectsByBroadcast_data()
{
    QTest::addColumn<bool>("port65533");
    QTest::addColumn<QString>("localNetmask");
    QTest::addColumn<Bytes>("sent");

    QTest::newRow("65534 in the subnet")
        << false << "255.0.0.0"
        << Bytes{"127.0.0.2 AT+ATCPCONFIG=1,1001,127.0.0.1,1\r\n",
                 "127.0.0.2 AT+ASTAIPCONFIG=1,127.0.0.2,127.0.0.1,255.0.0.0\r\n",
                 "BROADCAST AT+ASELECT=00:12:ab:34:cd:56\r\n", "127.0.0.2 AT+ACONFIG?\r\n"};
    QTest::newRow("65533 outside the subnet")
        << true << "255.255.255.255"
        << Bytes{"BROADCAST AT+ATCPCONFIG=1,1001,127.0.0.1,1\r\n",
                 "BROADCAST AT+ASTAIPCONFIG=1,127.0.0.2,127.0.0.1,255.0.0.0\r\n",
                 "BROADCAST AT+ASELECT=00:12:AB:34:CD:56\r\n", "BROADCAST AT+ACONFIG?\r\n"};
}

void TestEspTasks::writeSendsTheScriptAndSelectsByBroadcast()
{
    QFETCH(bool, port65533);
    QFETCH(QString, localNetmask);
    QFETCH(Bytes, sent);

    EspTaskBench b(port65533);
    QVERIFY(b.facade.setConfig(b.address(localNetmask), loopbackClientConfig()));
    QVERIFY(b.finishedWith(true));
    QCOMPARE(b.facade.lastWriteResult().result, SetConfigResult::Success);
    QCOMPARE(b.sentLog(), sent);
}

void TestEspTasks::writeOutcomes_data()
{
    QTest::addColumn<int>("unansweredWrites");
    QTest::addColumn<int>("unansweredSelects");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("routingMode");
    QTest::addColumn<int>("remotePort");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("selects");

    // The code column holds SetConfigResult as a number: 0 equal, 1 a write command unanswered, 2
    // not found by select, 3 read back different.
    QTest::newRow("equal") << 0 << 0 << 0 << 115200 << 1 << 1001 << 0 << 1;
    QTest::newRow("UDP") << 0 << 0 << 1 << 115200 << 1 << 1001 << 3 << 1;
    QTest::newRow("another baud rate") << 0 << 0 << 0 << 9600 << 1 << 1001 << 3 << 1;
    // Mode 2 is sent in the client form, so the module reads back as mode 1 and the write ends as
    // different.
    QTest::newRow("server/client") << 0 << 0 << 0 << 115200 << 2 << 1001 << 3 << 1;
    QTest::newRow("client, another remote port") << 0 << 0 << 0 << 115200 << 1 << 3001 << 3 << 1;
    // The remote port counts in client mode only: 3001 against the 1001 read back gives 3 in the
    // row above, but 0 here with mode 0.
    QTest::newRow("server, another remote port") << 0 << 0 << 0 << 115200 << 0 << 3001 << 0 << 1;
    QTest::newRow("TCP command unanswered") << 1 << 0 << 0 << 115200 << 1 << 1001 << 1 << 0;
    QTest::newRow("found on the fourth select") << 0 << 3 << 0 << 115200 << 1 << 1001 << 0 << 4;
    // Three silent selects still leave room for a fourth that succeeds, while five use up the
    // attempts.
    QTest::newRow("five selects unanswered") << 0 << 5 << 0 << 115200 << 1 << 1001 << 2 << 5;
}

void TestEspTasks::writeOutcomes()
{
    QFETCH(int, unansweredWrites);
    QFETCH(int, unansweredSelects);
    QFETCH(int, protocol);
    QFETCH(int, baud);
    QFETCH(int, routingMode);
    QFETCH(int, remotePort);
    QFETCH(int, code);
    QFETCH(int, selects);

    EspTaskBench b;
    ModuleConfig desired = loopbackClientConfig();
    desired.protocol = protocol;
    desired.baud = quint32(baud);
    desired.routingMode = routingMode;
    desired.remotePort = quint16(remotePort);
    b.module.ignoreNext(unansweredWrites);
    // Once both write commands are answered, the selects follow.
    int answered = 0;
    // ignoreNext swallows whatever comes next, so arming it before the start would silence the
    // write commands instead of the selects. The connection must be in place before setConfig for
    // both answers to be counted.
    connect(&b.udp, &Common::Communication::EspUdp::commandFinished, this, [&] {
        if (++answered == 2)
            b.module.ignoreNext(unansweredSelects);
    });
    QVERIFY(b.facade.setConfig(b.address(), desired));
    QVERIFY(b.finishedWith(code == 0, 10000));
    QCOMPARE(int(b.facade.lastWriteResult().result), code);
    int selectsSent = 0;
    for (const QByteArray& request : b.module.requests())
        selectsSent += request.startsWith("AT+ASELECT=") ? 1 : 0;
    QCOMPARE(selectsSent, selects);
    // No outcome, good or bad, may lead to a TCP start command.
    QVERIFY(!b.module.requests().contains("AT+ATCPSTART\r\n"));
}

void TestEspTasks::secondOperationIsRefused()
{
    EspTaskBench b;
    QVERIFY(b.facade.setConfig(b.address(), loopbackClientConfig()));
    QVERIFY(!b.facade.readInfo(b.address()));
    QVERIFY(!b.facade.setConfig(b.address(), loopbackClientConfig()));
    QVERIFY(b.finishedWith(true));
    // The one configuration request is the read-back of the accepted write. A second would mean
    // that the refused read had reached the module.
    QCOMPARE(b.module.requests().count("AT+ACONFIG?\r\n"), 1);
}

QTEST_GUILESS_MAIN(TestEspTasks)
#include "tst_esptasks.moc"
