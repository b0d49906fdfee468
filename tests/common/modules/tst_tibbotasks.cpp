/*
 * Checks the exact datagram sequences of the read, write, baud rate, serial parameter and
 * on-the-fly tasks, started through the facade against a simulated module. A module inside the
 * PC's subnet is addressed directly; one outside it is first selected by broadcast, and the
 * requests after that go by broadcast too. A write sends its settings, restarts the module with E,
 * selects it by broadcast and reads it back, and that comparison decides the result. Tests script
 * refusals or silence first, run one task and then compare the request list and the stored result.
 */
#include "common/modules/TibboTaskFacade.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/modules/TibboTaskBench.h"

#include <QElapsedTimer>
#include <QtTest>

using Common::Communication::ModuleConfig;
using Common::Communication::SetConfigResult;
using Common::Communication::SetSerialParamsParam;
using TestSupport::TibboTaskBench;
using TestSupport::loopbackClientConfig;

namespace {

using Bytes = QList<QByteArray>;

// Shared by the plain read and the read-back of a write. Their order counts, since the request
// list is compared as a whole; a plain read adds GIB and GRC after them.
const Bytes kBaseGets{"GDH", "GIP", "GGI", "GNM", "GRM", "GDI",
                      "GPN", "GDP", "GTP", "GBR", "GPR"};
// The select carries six address bytes in decimal: 0x0A to 0x0F become 10 to 15.
const QByteArray kSelect = "W10.11.12.13.14.15";

// The client configuration as the module is told it.
const Bytes kClientWrite{"L", "STP1", "SRM2", "SPN1001", "SDI127.0.0.1", "SDP1001",
                         "SDH0", "SIP127.0.0.2", "SGI127.0.0.1", "SNM255.0.0.0", "E"};

} // namespace

// QtTest runs the private slots one by one and calls a slot once for each row of its _data
// function. A bench is built inside the slot, so no row sees the scripts or settings of another.
class TestTibboTasks : public QObject
{
    Q_OBJECT

private slots:
    void readInTheSubnetGoesToTheModule();
    void readOutsideTheSubnetSelectsByBroadcast();
    void readEndsAtTheFirstRefusedGet();
    void writeSendsTheScriptAndReadsBack();
    void writeOutcomes_data();
    void writeOutcomes();
    void moduleBackAtANewAddressIsReadThere();
    void volatileBaudRate();
    void serialParameters_data();
    void serialParameters();
    void onTheFlyReportsAfterThePause_data();
    void onTheFlyReportsAfterThePause();
};

void TestTibboTasks::readInTheSubnetGoesToTheModule()
{
    TibboTaskBench b;
    // Modes, baud rate and parity are stored as the module's own codes and come back translated:
    // RM 2 as routing mode 1, TP 0 as protocol 1, BR 3 as 9600 and PR 1 as even parity.
    b.module.setSetting("RM", "2");
    b.module.setSetting("TP", "0");
    b.module.setSetting("BR", "3");
    b.module.setSetting("PR", "1");
    b.module.setSetting("DI", "127.0.0.1");
    b.module.setSetting("DP", "3001");
    b.module.setSetting("RC", "1");
    QVERIFY(b.facade.readInfo(b.address()));
    QVERIFY(b.finishedWith(true));

    QCOMPARE(b.module.requestData(), (Bytes{"L"} + kBaseGets + Bytes{"GIB", "GRC", "O"}));
    for (const auto& request : b.module.requests())
        QVERIFY(!request.viaBroadcast);

    const auto read = b.facade.moduleConfig();
    QCOMPARE(read.config.ip, QHostAddress(QStringLiteral("127.0.0.2")));
    QCOMPARE(read.config.netmask, QHostAddress(QStringLiteral("255.0.0.0")));
    QCOMPARE(read.config.remoteIp, QHostAddress(QStringLiteral("127.0.0.1")));
    QCOMPARE(read.config.routingMode, 1);  // server/client is kept as client
    QCOMPARE(read.config.protocol, 1);
    // The configuration keeps the module's port and the remote port apart, 1001 and 3001, even in
    // client mode.
    QCOMPARE(read.config.port, quint16(1001));
    QCOMPARE(read.config.remotePort, quint16(3001));
    QCOMPARE(read.config.baud, quint32(9600));
    QCOMPARE(read.config.parity, quint32(QSerialPort::EvenParity));
    QVERIFY(read.tibboSpecific.onTheFlyCommandsEnabled);
    QVERIFY(!read.tibboSpecific.ibFlag);
}

void TestTibboTasks::readOutsideTheSubnetSelectsByBroadcast()
{
    TibboTaskBench b;
    QVERIFY(b.facade.readInfo(b.address(QStringLiteral("255.255.255.255"))));
    QVERIFY(b.finishedWith(true));

    QCOMPARE(b.module.requestData(),
             (Bytes{kSelect, "L"} + kBaseGets + Bytes{"GIB", "GRC", "O"}));
    for (const auto& request : b.module.requests())
        QVERIFY(request.viaBroadcast);
    QCOMPARE(b.facade.moduleConfig().config.port, quint16(1001));
}

void TestTibboTasks::readEndsAtTheFirstRefusedGet()
{
    TibboTaskBench b;
    b.module.scriptReply("GNM", "F");
    QVERIFY(b.facade.readInfo(b.address()));
    QVERIFY(b.finishedWith(false));

    // The refused request is the last one: no further get and no logout follow it.
    QCOMPARE(b.module.requestData(), (Bytes{"L", "GDH", "GIP", "GGI", "GNM"}));
    const auto read = b.facade.moduleConfig();
    // GIP had been answered before the refusal, yet the address is null: a read that fails halfway
    // keeps none of its values.
    QVERIFY(read.config.ip.isNull());
    QCOMPARE(read.config.port, quint16(0));
}

void TestTibboTasks::writeSendsTheScriptAndReadsBack()
{
    TibboTaskBench b;
    QVERIFY(b.facade.setConfig(b.address(), loopbackClientConfig()));
    QVERIFY(b.finishedWith(true));

    QCOMPARE(b.module.requestData(),
             (kClientWrite + Bytes{kSelect, "L"} + kBaseGets + Bytes{"O"}));
    // Only the select looks for the module by broadcast.
    const auto requests = b.module.requests();
    // The module is in the PC's subnet, so the settings and the read-back go to it directly.
    for (int i = 0; i < requests.size(); ++i)
        QCOMPARE(requests.at(i).viaBroadcast, requests.at(i).data == kSelect);

    const auto result = b.facade.setConfigResult();
    QCOMPARE(result.result, SetConfigResult::Success);
    QCOMPARE(result.config.routingMode, 1);
    QCOMPARE(result.config.remotePort, quint16(1001));
}

void TestTibboTasks::writeOutcomes_data()
{
    QTest::addColumn<QByteArray>("refused");   // request answered "F"
    QTest::addColumn<int>("silentSelects");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("selectsSent");

    // The codes seen here are 0 for success, 1 for a refused write, 2 for a module not found again
    // and 3 for a read-back that differs. Protocol 1 is asked for but the module reads back as 0,
    // hence code 3 after one select.
    QTest::newRow("desired UDP is written as TCP") << QByteArray() << 0 << 1 << 3 << 1;
    // The refusal comes before the restart, so no select is ever sent.
    QTest::newRow("refused set") << QByteArray("SPN1001") << 0 << 0 << 1 << 0;
    // Four silent selects and an answer to the fifth still make a success. In the next row the
    // fifth is silent as well, and there is no sixth attempt.
    QTest::newRow("found on the fifth select") << QByteArray() << 4 << 0 << 0 << 5;
    QTest::newRow("no answer to five selects") << QByteArray() << 5 << 0 << 2 << 5;
}

void TestTibboTasks::writeOutcomes()
{
    QFETCH(QByteArray, refused);
    QFETCH(int, silentSelects);
    QFETCH(int, protocol);
    QFETCH(int, code);
    QFETCH(int, selectsSent);

    TibboTaskBench b;
    if (!refused.isEmpty())
        b.module.scriptReply(refused, "F");
    for (int i = 0; i < silentSelects; ++i)
        b.module.scriptSilence(kSelect);
    ModuleConfig desired = loopbackClientConfig();
    desired.protocol = protocol;
    QVERIFY(b.facade.setConfig(b.address(), desired));
    QVERIFY(b.finishedWith(code == 0, 10000));

    const auto result = b.facade.setConfigResult();
    QCOMPARE(int(result.result), code);
    QCOMPARE(b.module.requestData().count(kSelect), selectsSent);
    // Only a write that read back carries the module's settings.
    QCOMPARE(result.config.port, result.settingsWritten() ? quint16(1001) : quint16(0));
    // A refused set must stop the script before E, so the module is not restarted with half of the
    // new settings.
    if (code == 1)
        QVERIFY(!b.module.requestData().contains("E"));
}

void TestTibboTasks::moduleBackAtANewAddressIsReadThere()
{
    // Known at 127.0.0.5, outside the PC's /30; it answers the select from
    // 127.0.0.2, inside it.
    TibboTaskBench b;
    const auto address = b.address(QStringLiteral("255.255.255.252"),
                                   QHostAddress(QStringLiteral("127.0.0.5")));
    QVERIFY(b.facade.setConfig(address, loopbackClientConfig()));
    QVERIFY(b.finishedWith(true));

    const auto requests = b.module.requests();
    QCOMPARE(b.module.requestData(),
             (Bytes{kSelect} + kClientWrite + Bytes{kSelect, "L"} + kBaseGets + Bytes{"O"}));
    // Index of the first request of the read-back. The first select, the 11 requests of the write
    // and the second select take indexes 0 to 12, so everything from the L at 13 on must go
    // directly.
    const int readBack = kClientWrite.size() + 2;
    for (int i = 0; i < requests.size(); ++i)
        QCOMPARE(requests.at(i).viaBroadcast, i < readBack);
}

void TestTibboTasks::volatileBaudRate()
{
    TibboTaskBench b;
    QVERIFY(b.facade.changeBaudVolatile(b.address(), 9600));
    QVERIFY(b.finishedWith(true));
    // The volatile change uses P instead of S and needs no E: 9600 goes out as code 3, followed by
    // a plain logout.
    QCOMPARE(b.module.requestData(), (Bytes{"L", "PBR3", "O"}));
}

void TestTibboTasks::serialParameters_data()
{
    QTest::addColumn<SetSerialParamsParam>("param");
    QTest::addColumn<Bytes>("sent");
    QTest::addColumn<bool>("success");

    SetSerialParamsParam both;
    both.baudRate = 115200;
    both.parity = QSerialPort::EvenParity;
    SetSerialParamsParam parityOnly;
    parityOnly.parity = QSerialPort::MarkParity;

    // The numbers are the module's codes, not Qt's enum values: even parity is 2 in QSerialPort
    // but goes out as 1, and mark parity is 5 but goes out as 3.
    QTest::newRow("both") << both << Bytes{"L", "PBR7", "PPR1", "O"} << true;
    QTest::newRow("parity only") << parityOnly << Bytes{"L", "PPR3", "O"} << true;
    // With nothing to set, the task succeeds without even logging in.
    QTest::newRow("neither") << SetSerialParamsParam() << Bytes{} << true;
}

void TestTibboTasks::serialParameters()
{
    QFETCH(SetSerialParamsParam, param);
    QFETCH(Bytes, sent);
    QFETCH(bool, success);

    TibboTaskBench b;
    QVERIFY(b.facade.setSerialParams(b.address(), param));
    QVERIFY(b.finishedWith(success));
    QCOMPARE(b.module.requestData(), sent);

    const auto result = b.facade.serialParamsResult();
    // A result field is filled only for a parameter that was asked for, so an empty one means not
    // requested rather than failed.
    QCOMPARE(result.baudRateSet.has_value(), param.baudRate.has_value());
    QCOMPARE(result.paritySet.has_value(), param.parity.has_value());
    if (result.baudRateSet)
        QCOMPARE(*result.baudRateSet, success);
    if (result.paritySet)
        QCOMPARE(*result.paritySet, success);
}

void TestTibboTasks::onTheFlyReportsAfterThePause_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::newRow("switched") << false;
    QTest::newRow("refused") << true;
}

void TestTibboTasks::onTheFlyReportsAfterThePause()
{
    QFETCH(bool, refuse);

    TibboTaskBench b;
    // The pause has to be set before the facade below is built, because the environment is passed
    // to its constructor. That is why this test does not use the bench's own facade.
    b.env.timings.onTheFlyPauseMs = 400;
    Common::Communication::TibboTaskFacade facade(nullptr, b.env);
    QSignalSpy finished(&facade, &Common::Communication::TibboTaskFacade::finished);
    Common::Communication::TibboUdp udp(TestSupport::kPcAddress, b.logger, nullptr, b.module.port());
    udp.setDefaultTimeout(b.env.timings.replyTimeoutMs);
    facade.setRequester(&udp);
    if (refuse)
        b.module.scriptReply("SRC1", "F");

    QElapsedTimer sinceLast;
    // Restarted by each request, so in the end it measures from the last one: E when the switch
    // worked, SRC1 when it was refused.
    connect(&b.module, &TestSupport::SimulatedTibboModule::requestReceived, this,
            [&sinceLast] { sinceLast.start(); });
    QVERIFY(facade.setOnTheFlyCommandsEnabled(b.address(), true));
    QVERIFY(finished.wait(TestSupport::scaledMs(5000)));
    // The finish must wait out the 400 ms pause in both rows; the limit leaves 10 ms for timer
    // inaccuracy.
    QVERIFY(sinceLast.elapsed() >= 390);
    QCOMPARE(finished.first().first().toBool(), !refuse);
    // After a refusal the pause is still kept, but E is not sent.
    QCOMPARE(b.module.requestData(), (refuse ? Bytes{"L", "SRC1"} : Bytes{"L", "SRC1", "E"}));
}

QTEST_GUILESS_MAIN(TestTibboTasks)
#include "tst_tibbotasks.moc"
