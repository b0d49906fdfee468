/*
 * Drives an EspModule against a simulated ESP module on loopback and checks its network record
 * before and after an action, the actions it refuses, and its deletion in the middle of one. Bench
 * prepares the simulation, an environment with matching ports and timings, the module object and a
 * spy on finishedAction. A test starts action 1 to read or 2 to write, waits in finished(), and
 * then looks at the record and at the requests the simulation received.
 */
#include "common/communication/log/Logger.h"
#include "common/modules/EspModule.h"
#include "common/modules/SetConfigResultFull.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/modules/LoopbackModuleEnvironment.h"
#include "tests/support/modules/ModuleObjectChecks.h"
#include "tests/support/modules/SimulatedEspModule.h"

#include <QSignalSpy>
#include <QtTest>

using Common::Communication::AbstractInterfaceModule;
using Common::Communication::EspModule;
using Common::Communication::ModuleConfig;
using Common::Communication::SetConfigResultFull;
using TestSupport::SimulatedEspModule;
using TestSupport::loopbackClientConfig;

namespace {

// An ESP module object found at 127.0.0.2 through the PC interface 127.0.0.1/8.
struct Bench
{
    // The simulation comes first because the environment needs its port, and the module is created
    // in the body because the timings must be set before env is passed to it.
    explicit Bench(bool port65533 = false, int replyTimeoutMs = TestSupport::kTestReplyTimeoutMs,
                   int pauseMs = TestSupport::kTestPauseMs)
        : sim(TestSupport::kModuleAddress, port65533)
        , env(TestSupport::loopbackModuleEnvironment(0, sim.port(), sim.port()))
    {
        sim.listenOnBroadcast(TestSupport::kBroadcastStandIn);
        env.timings.replyTimeoutMs = replyTimeoutMs;
        env.timings.espReadBackPauseMs = pauseMs;
        module = new EspModule(TestSupport::kModuleAddress, TestSupport::kPcAddress,
                               QHostAddress(QStringLiteral("255.0.0.0")), sim.mac(), false,
                               port65533, logger, nullptr, env);
        spy = std::make_unique<QSignalSpy>(module, &AbstractInterfaceModule::finishedAction);
    }
    // The destructor body runs before the members are destroyed, so the module still has its
    // logger and its peer while it shuts down.
    ~Bench() { delete module; }

    // The signal may have come before this call, and QSignalSpy::wait() would miss it, so the spy
    // is checked first. The spy is not cleared and must hold exactly one signal: a double report
    // fails, and so would a second action on the same Bench.
    bool finished(bool success)
    {
        if (spy->isEmpty() && !spy->wait(TestSupport::scaledMs(5000)))
            return false;
        return spy->size() == 1 && spy->first().at(0).toBool() == success;
    }

    SimulatedEspModule sim;
    Common::Communication::Logger logger;
    Common::Communication::ModuleEnvironment env;
    EspModule* module = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace

class TestEspModule : public QObject
{
    Q_OBJECT

private slots:
    void onlyReadAndWriteAreSupported();
    void recordHasNoAddressBeforeTheFirstRead_data();
    void recordHasNoAddressBeforeTheFirstRead();
    void failedReadLeavesTheRecord();
    void writeUpdatesTheRecord();
    void destroyingDuringAnActionNeitherHangsNorReports_data();
    void destroyingDuringAnActionNeitherHangsNorReports();
};

void TestEspModule::onlyReadAndWriteAreSupported()
{
    Bench b;
    for (int action : {0, 3, 4, 5, 6}) {
        QVERIFY(!b.module->isActionSupported(action));
        QVERIFY(!b.module->startAction(action, 9600));
    }
    QVERIFY(b.module->isActionSupported(1));
    QVERIFY(b.module->isActionSupported(2));
    // Gives a request sent by mistake time to arrive before the list is checked.
    QTest::qWait(TestSupport::scaledMs(50));
    QVERIFY(b.sim.requests().isEmpty());
    QVERIFY(b.spy->isEmpty());
}

void TestEspModule::recordHasNoAddressBeforeTheFirstRead_data()
{
    QTest::addColumn<bool>("port65533");
    QTest::newRow("65534") << false;
    QTest::newRow("65533") << true;
}

void TestEspModule::recordHasNoAddressBeforeTheFirstRead()
{
    QFETCH(bool, port65533);

    Bench b(port65533);
    const DevNetworkInterface found = b.module->devNetworkInterface();
    QVERIFY(found.deviceIp().isNull());
    QCOMPARE(found.udpPort(), port65533 ? 65533 : 65534);
    QVERIFY(found.isValid());

    // Changed after the first record was taken, so the read has to bring the values in: client
    // mode appears as routing mode 1, the obtained address as an override of true.
    b.sim.config().clientMode = true;
    b.sim.config().addressObtained = true;
    QVERIFY(b.module->startAction(1, QVariant()));
    QVERIFY(b.finished(true));
    const DevNetworkInterface read = b.module->devNetworkInterface();
    QCOMPARE(read.deviceIp(), TestSupport::kModuleAddress);
    QCOMPARE(read.routingMode(), 1);
    QCOMPARE(read.port(), 2001);
    QCOMPARE(read.baudRate(), quint32(115200));
    QCOMPARE(read.addressObtainedOverride(), std::optional<bool>(true));
    QVERIFY(read.reachabilityInfo().addressObtained);
}

void TestEspModule::failedReadLeavesTheRecord()
{
    Bench b;
    // One unanswered request is enough to make the read fail.
    b.sim.ignoreNext(1);
    QVERIFY(b.module->startAction(1, QVariant()));
    QVERIFY(b.finished(false));
    QVERIFY(!b.spy->first().at(1).isValid());
    const DevNetworkInterface after = b.module->devNetworkInterface();
    QVERIFY(after.deviceIp().isNull());
    QCOMPARE(after.udpPort(), 65534);
    // No reply has said whether an address was obtained, so the override stays empty rather than
    // false.
    QVERIFY(!after.addressObtainedOverride());
}

void TestEspModule::writeUpdatesTheRecord()
{
    Bench b;
    QVERIFY(b.module->startAction(2, QVariant::fromValue(loopbackClientConfig())));
    QVERIFY(b.finished(true));
    const auto result = b.spy->first().at(1).value<SetConfigResultFull>();
    QVERIFY(result.isSuccess());
    // The record takes over the written configuration without a separate read action: it now has
    // an address, and its port is 1001.
    const DevNetworkInterface written = b.module->devNetworkInterface();
    QCOMPARE(written.deviceIp(), TestSupport::kModuleAddress);
    QCOMPARE(written.remoteIp(), QHostAddress(QStringLiteral("127.0.0.1")));
    QCOMPARE(written.routingMode(), 1);
    QCOMPARE(written.port(), 1001);
}

void TestEspModule::destroyingDuringAnActionNeitherHangsNorReports_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("requestsBeforeDelete");

    QTest::newRow("mid-read") << 1 << 1;
    // The write sends two requests before its pause, so seeing the second one shows how far it has
    // come.
    QTest::newRow("in the write's pause") << 2 << 2;
}

void TestEspModule::destroyingDuringAnActionNeitherHangsNorReports()
{
    QFETCH(int, action);
    QFETCH(int, requestsBeforeDelete);

    // Reply timeout and pause of 10000 ms each keep the action blocked when the module is deleted.
    Bench b(false, 10000, 10000);
    // Leaves the read waiting for a reply. The write must get its answers, or it would not reach
    // the pause.
    if (action == 1)
        b.sim.ignoreNext(1);
    QVERIFY(b.module->startAction(action, QVariant::fromValue(loopbackClientConfig())));
    QTRY_COMPARE(b.sim.requests().size(), requestsBeforeDelete);
    // Lets the answer to the last request come in, so that the write has entered its pause.
    QTest::qWait(TestSupport::scaledMs(50));

    QVERIFY(TestSupport::destroyedQuietly(b.module, *b.spy));
    // The count is unchanged, so the deleted module sent nothing more.
    QCOMPARE(b.sim.requests().size(), requestsBeforeDelete);
}

QTEST_GUILESS_MAIN(TestEspModule)
#include "tst_espmodule.moc"
