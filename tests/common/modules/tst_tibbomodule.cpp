/*
 * Runs a TibboModule against a simulated module on the loopback network and compares three things:
 * the datagrams sent, what finishedAction reported and what the device record holds afterwards.
 * Each test builds its own Bench, starts an action by number and waits for the signal before it
 * looks at the requests or the record. Action 1 is the read, 2 the write, and 3 to 5 change the
 * baud rate, the serial parameters and the on-the-fly commands. Scripted replies and settings must
 * be in place before startAction, because the action meets them while it runs.
 */
#include "common/communication/log/Logger.h"
#include "common/modules/SetConfigResultFull.h"
#include "common/modules/SetSerialParamsParam.h"
#include "common/modules/SetSerialParamsResult.h"
#include "common/modules/TibboModule.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/modules/LoopbackModuleEnvironment.h"
#include "tests/support/modules/ModuleObjectChecks.h"
#include "tests/support/modules/SimulatedTibboModule.h"

#include <QSignalSpy>
#include <QtTest>

using Common::Communication::AbstractInterfaceModule;
using Common::Communication::ModuleConfig;
using Common::Communication::SetConfigResult;
using Common::Communication::SetConfigResultFull;
using Common::Communication::SetSerialParamsParam;
using Common::Communication::SetSerialParamsResult;
using Common::Communication::TibboModule;
using TestSupport::SimulatedTibboModule;

namespace {

using Bytes = QList<QByteArray>;

// A Tibbo module object found at 127.0.0.2 through the PC interface 127.0.0.1/8.
struct Bench
{
    explicit Bench(int replyTimeoutMs = TestSupport::kTestReplyTimeoutMs,
                   int pauseMs = TestSupport::kTestPauseMs)
    {
        // After its restart pause the write looks for the module by broadcast, so the simulation
        // has to hear this address too.
        sim.listenOnBroadcast(TestSupport::kBroadcastStandIn);
        // The timings must be changed before the module is constructed, as the environment is
        // handed over there.
        env.timings.replyTimeoutMs = replyTimeoutMs;
        env.timings.tibboRestartPauseMs = pauseMs;
        module = new TibboModule(TestSupport::kModuleAddress, TestSupport::kPcAddress,
                                 QHostAddress(QStringLiteral("255.0.0.0")), sim.mac(), true,
                                 logger, nullptr, env);
        spy = std::make_unique<QSignalSpy>(module, &AbstractInterfaceModule::finishedAction);
    }
    // The body runs before the members are destroyed, so the module goes while the logger and the
    // simulation it works with still exist.
    ~Bench() { delete module; }

    // Waits only while nothing is recorded, since QSignalSpy::wait() looks for a new signal and
    // would time out on one that came earlier. True means exactly one signal with the given
    // success flag, so a second action on the same bench needs spy->clear() first.
    bool finished(bool success)
    {
        if (spy->isEmpty() && !spy->wait(TestSupport::scaledMs(5000)))
            return false;
        return spy->size() == 1 && spy->first().at(0).toBool() == success;
    }
    // Needs a recorded signal, because first() must not be called on an empty spy. Call it after
    // finished() has returned true.
    QVariant result() const { return spy->first().at(1); }

    SimulatedTibboModule sim{TestSupport::kModuleAddress};
    Common::Communication::Logger logger;
    // Declared after sim: members are initialised in this order, and the port comes from the
    // simulation.
    Common::Communication::ModuleEnvironment env = TestSupport::loopbackModuleEnvironment(sim.port());
    TibboModule* module = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace

class TestTibboModule : public QObject
{
    Q_OBJECT

private slots:
    void actions_data();
    void actions();
    void oneActionAtATime();
    void readUpdatesTheRecord_data();
    void readUpdatesTheRecord();
    void failedReadLeavesTheRecord();
    void writeOutcomeDecidesTheRecord_data();
    void writeOutcomeDecidesTheRecord();
    void destroyingDuringAnActionNeitherHangsNorReports_data();
    void destroyingDuringAnActionNeitherHangsNorReports();
};

void TestTibboModule::actions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QVariant>("param");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<Bytes>("sent");

    SetSerialParamsParam parity;
    parity.parity = QSerialPort::EvenParity;
    // 0 and 6 are the direct neighbours of the supported range 1 to 5.
    QTest::newRow("0") << 0 << QVariant() << false << Bytes{};
    QTest::newRow("6") << 6 << QVariant() << false << Bytes{};
    QTest::newRow("volatile baud rate") << 3 << QVariant(9600) << true << Bytes{"L", "PBR3", "O"};
    QTest::newRow("serial parameters") << 4 << QVariant::fromValue(parity) << true
                                       << Bytes{"L", "PPR1", "O"};
    // A value that does not convert to SetSerialParamsParam is not refused: the action succeeds,
    // sends nothing and leaves paritySet empty.
    QTest::newRow("serial parameters of the wrong type") << 4 << QVariant(QStringLiteral("x"))
                                                         << true << Bytes{};
    // This sequence ends with E and has no O, unlike the two accepted ones above that send
    // something.
    QTest::newRow("on-the-fly commands") << 5 << QVariant(true) << true
                                         << Bytes{"L", "SRC1", "E"};
}

void TestTibboModule::actions()
{
    QFETCH(int, action);
    QFETCH(QVariant, param);
    QFETCH(bool, accepted);
    QFETCH(Bytes, sent);

    Bench b;
    QCOMPARE(b.module->isActionSupported(action), action >= 1 && action <= 5);
    QCOMPARE(b.module->startAction(action, param), accepted);
    if (accepted)
        QVERIFY(b.finished(true));
    // finished() returns at the first signal, so this pause gives a second signal or a further
    // datagram time to show up before the counts are compared. For a refused action it is the only
    // wait.
    QTest::qWait(TestSupport::scaledMs(50));
    QCOMPARE(b.spy->size(), accepted ? 1 : 0);
    QCOMPARE(b.sim.requestData(), sent);
    if (action == 4) {
        const auto result = b.result().value<SetSerialParamsResult>();
        QCOMPARE(result.paritySet.has_value(), param.canConvert<SetSerialParamsParam>());
        QVERIFY(!result.baudRateSet.has_value());
    }
}

void TestTibboModule::oneActionAtATime()
{
    Bench b;
    bool nextAccepted = false;
    // The spy was connected in the Bench constructor and is called before this lambda, so size()
    // is already 1 at the first completion. At the second it is 2, which keeps the lambda from
    // starting a third action.
    connect(b.module, &AbstractInterfaceModule::finishedAction, this, [&] {
        if (b.spy->size() == 1)
            nextAccepted = b.module->startAction(3, 9600);
    });
    QVERIFY(b.module->startAction(1, QVariant()));
    QVERIFY(!b.module->startAction(3, 9600));
    QTRY_COMPARE(b.spy->size(), 2);
    QVERIFY(nextAccepted);
    // The read accounts for the first 15 requests: L, eleven base gets, GIB, GRC and O. Comparing
    // the whole rest also shows that the refused start sent nothing.
    QCOMPARE(b.sim.requestData().mid(15), (Bytes{"L", "PBR3", "O"}));
}

void TestTibboModule::readUpdatesTheRecord_data()
{
    QTest::addColumn<QByteArray>("routingMode");
    QTest::addColumn<int>("recordMode");
    QTest::addColumn<int>("recordPort");

    // The module's own port stays 1001 in both rows and the remote port is 3001, so the recorded
    // port shows which of the two was taken.
    QTest::newRow("server: its own port") << QByteArray("0") << 0 << 1001;
    QTest::newRow("server/client: the remote port") << QByteArray("2") << 1 << 3001;
}

void TestTibboModule::readUpdatesTheRecord()
{
    QFETCH(QByteArray, routingMode);
    QFETCH(int, recordMode);
    QFETCH(int, recordPort);

    Bench b;
    const DevNetworkInterface found = b.module->devNetworkInterface();
    QCOMPARE(found.deviceIp(), TestSupport::kModuleAddress);
    QCOMPARE(found.udpPort(), 65535);
    QVERIFY(found.isValid());
    QVERIFY(!found.tibboSpecificInfo());

    b.sim.setSetting("RM", routingMode);
    b.sim.setSetting("DP", "3001");
    b.sim.setSetting("RC", "1");
    QVERIFY(b.module->startAction(1, QVariant()));
    QVERIFY(b.finished(true));
    // A read reports no value of its own; what it found is in the record.
    QVERIFY(!b.result().isValid());
    const DevNetworkInterface read = b.module->devNetworkInterface();
    QCOMPARE(read.routingMode(), recordMode);
    QCOMPARE(read.port(), recordPort);
    QCOMPARE(read.netmask(), QHostAddress(QStringLiteral("255.0.0.0")));
    QCOMPARE(read.baudRate(), quint32(115200));
    QCOMPARE(read.transportProtocol(), 0);
    QVERIFY(read.tibboSpecificInfo());
    QVERIFY(read.tibboSpecificInfo()->onTheFlyCommandsEnabled);
}

void TestTibboModule::failedReadLeavesTheRecord()
{
    Bench b;
    QVERIFY(b.module->startAction(1, QVariant()));
    QVERIFY(b.finished(true));
    const DevNetworkInterface before = b.module->devNetworkInterface();

    // finished() accepts exactly one signal, so the first read's must go.
    b.spy->clear();
    // Refusing the port get lets earlier gets of the same read succeed, so the test also covers a
    // read that fails halfway.
    b.sim.scriptReply("GPN", "F");
    QVERIFY(b.module->startAction(1, QVariant()));
    QVERIFY(b.finished(false));
    const DevNetworkInterface after = b.module->devNetworkInterface();
    QCOMPARE(after.deviceIp(), TestSupport::kModuleAddress);
    QCOMPARE(after.port(), before.port());
    QCOMPARE(after.netmask(), before.netmask());
    QCOMPARE(after.baudRate(), before.baudRate());
}

void TestTibboModule::writeOutcomeDecidesTheRecord_data()
{
    QTest::addColumn<int>("silentSelects");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("recordPort");

    // The desired gateway differs, so a read-back gives code 3.
    QTest::newRow("read back, differs") << 0 << 3 << 1002;
    QTest::newRow("not found again") << 5 << 2 << 0;
}

void TestTibboModule::writeOutcomeDecidesTheRecord()
{
    QFETCH(int, silentSelects);
    QFETCH(int, code);
    QFETCH(int, recordPort);

    Bench b;
    // One call silences one select. Five calls therefore leave all five attempts of the write
    // without an answer.
    for (int i = 0; i < silentSelects; ++i)
        b.sim.scriptSilence("W10.11.12.13.14.15");
    ModuleConfig desired;
    desired.ip = TestSupport::kModuleAddress;
    desired.netmask = QHostAddress(QStringLiteral("255.0.0.0"));
    desired.port = 1002;
    desired.baud = 115200;
    QVERIFY(b.module->startAction(2, QVariant::fromValue(desired)));
    QVERIFY(b.finished(false));
    const auto result = b.result().value<SetConfigResultFull>();
    QCOMPARE(int(result.result), code);
    // After a read-back the record takes the module's port, 1002, although the write counts as
    // failed. When the module is not found again the port is 0, neither the desired 1002 nor the
    // simulation's initial 1001.
    QCOMPARE(b.module->devNetworkInterface().port(), recordPort);
}

void TestTibboModule::destroyingDuringAnActionNeitherHangsNorReports_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("lastRequest");  // destroyed once this arrived

    QTest::newRow("mid-read") << 1 << QByteArray("GDH");
    QTest::newRow("in the write's pause") << 2 << QByteArray("E");
}

void TestTibboModule::destroyingDuringAnActionNeitherHangsNorReports()
{
    QFETCH(int, action);
    QFETCH(QByteArray, lastRequest);

    // With 10 s for both the reply time and the pause, the action is still waiting when the module
    // is destroyed.
    Bench b(10000, 10000);
    // Matters for the read row, which then hangs on its first get. The write row is destroyed in
    // its pause, before it reads anything back.
    b.sim.scriptSilence("GDH");
    QVERIFY(b.module->startAction(action, QVariant::fromValue(ModuleConfig())));
    QTRY_VERIFY(b.sim.requestData().contains(lastRequest));
    QTest::qWait(TestSupport::scaledMs(50));

    QVERIFY(TestSupport::destroyedQuietly(b.module, *b.spy));
    // Nothing may follow the request that was pending, neither a logout nor the select that would
    // come after the pause.
    QCOMPARE(b.sim.requestData().last(), lastRequest);
}

// The test class is declared in a .cpp file, so its moc output has to be included below for
// Q_OBJECT to link.
QTEST_GUILESS_MAIN(TestTibboModule)
#include "tst_tibbomodule.moc"
