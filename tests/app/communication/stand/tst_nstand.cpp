/*
 * Runs an NStand against a simulated stand and checks what it passes on. The bench holds both
 * ends: lines or scripted answers go in through bench.stand, and what the device makes of them is
 * collected as short strings in bench.events, compared as one ordered list. The link has to be up
 * before a line is sent, and outcomes are polled for with the QTRY macros. The last two tests
 * build an NStand without a bench, to check its thread affinity and its echo switch.
 */
#include "app/communication/firmware/StandFirmwareUploader.h"
#include "app/communication/stand/NStand.h"
#include "app/communication/stand/StandCommandHandler.h"
#include "app/communication/stand/StandLineHandler.h"
#include "common/communication/device/DevEngineTarget.h"
#include "common/communication/device/DeviceEngineComposed.h"
#include "common/communication/device/EchoChecker.h"
#include "common/communication/log/Logger.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/CommThread.h"
#include "tests/support/device/StandDeviceBench.h"

#include <QTest>

using namespace Ryn::Communication;
using TestSupport::StandDeviceBench;

class TestNStand : public QObject
{
    Q_OBJECT

private slots:
    void unitSystemChangesComeBeforeTheirResults_data();
    void unitSystemChangesComeBeforeTheirResults();
    void commandOutcomesAndIdentityArePassedOn();
    void keepAliveMeetsTheStandsOwnLines_data();
    void keepAliveMeetsTheStandsOwnLines();
    void everyPartMovesWithTheDevice();
    void echoCheckSwitchReturnsThePreviousSetting();
};

void TestNStand::unitSystemChangesComeBeforeTheirResults_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QStringList>("events");

    const QByteArray metric = "1 N;1 mm;1 mm;100 ms";
    const QByteArray imperial = "2 lbf;1 in;1 in;200 ms";
    QTest::newRow("metric from the start") << QList<QByteArray>{metric}
                                           << QStringList{"result(1,100)"};
    // Metric is the starting assumption: the metric row above announces no units, while a first
    // imperial line gives units(0) ahead of its result.
    QTest::newRow("imperial first") << QList<QByteArray>{imperial}
                                    << QStringList{"units(0)", "result(2,200)"};
    // A units event marks a change, not a line: the second imperial result adds none, and the
    // return to metric adds units(1).
    QTest::newRow("metric, imperial, imperial, metric")
        << QList<QByteArray>{metric, imperial, imperial, metric}
        << QStringList{"result(1,100)", "units(0)", "result(2,200)", "result(2,200)",
                       "units(1)", "result(1,100)"};
    // The lbf of the peak is neither announced nor remembered, or the metric line after it would
    // bring a units(1).
    QTest::newRow("a peak in other units leaves them alone")
        << QList<QByteArray>{metric, "TEST END;3 lbf;1 in;1 in;300 ms", metric}
        << QStringList{"result(1,100)", "peak(3)", "result(1,100)"};
    QTest::newRow("end of a test") << QList<QByteArray>{"TEST END"} << QStringList{"end"};
}

void TestNStand::unitSystemChangesComeBeforeTheirResults()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QStringList, events);

    StandDeviceBench bench;
    QVERIFY(bench.connectLink());
    for (const QByteArray& line : lines)
        bench.stand.sendLine(line);
    QTRY_COMPARE(bench.events, events);
}

void TestNStand::commandOutcomesAndIdentityArePassedOn()
{
    StandDeviceBench bench;
    QVERIFY(bench.connectLink());
    Ryn::StandInfo info;
    QObject::connect(bench.device, &NStand::standInfoReceived, &bench.context,
                     [&info](const Ryn::StandInfo& received) { info = received; });
    bench.stand.setInfoLines({"XY-500L H", "SN7", "2025-01-31", "4.1", "B", "C"});
    QVERIFY(bench.device->commandTarget()->requestCommand(
        NStand::Request(Stand::CommandId::GetInfo), std::nullopt, std::nullopt));
    QTRY_COMPARE(bench.events, QStringList{"finished(1,0)"});
    QCOMPARE(info.modelWithoutH, 0);
    QCOMPARE(info.travelMm, 500.0);

    QVERIFY(bench.device->sendString("Stop()\r\n"));
    QTRY_COMPARE(bench.stand.count("Stop()"), 1);
}

void TestNStand::keepAliveMeetsTheStandsOwnLines_data()
{
    // What the stand sends in answer to each of the first echo's sends
    // ("|" between lines, "" for nothing); later echoes are answered "ECHO".
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("dropped");

    const QString result = QStringLiteral("1.5 N;0.25 mm;0.25 mm;100 ms");
    QTest::newRow("result line first") << QStringList{result + "|ECHO"}
                                       << QStringList{"result(1.5,100)"} << false;
    QTest::newRow("peak line first") << QStringList{"TEST END;3 N;1 mm;1 mm;300 ms|ECHO"}
                                     << QStringList{"peak(3)"} << false;
    QTest::newRow("test end first") << QStringList{"TEST END|ECHO"} << QStringList{"end"}
                                    << false;
    QTest::newRow("garbage first") << QStringList{"#?garbage|ECHO"} << QStringList{} << false;
    // Two echoes in a row bring results instead of ECHO, yet no drop is expected: a line of the
    // stand's own also shows that the link is alive.
    QTest::newRow("results, the echo never answered")
        << QStringList{result, result} << QStringList{"result(1.5,100)", "result(1.5,100)"}
        << false;
    QTest::newRow("silence") << QStringList{"", ""} << QStringList{} << true;
}

void TestNStand::keepAliveMeetsTheStandsOwnLines()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, events);
    QFETCH(bool, dropped);

    StandDeviceBench bench(StandDeviceBench::kReplyTimeoutMs, 100);
    QVERIFY(bench.connectLink());
    QStringList drops;
    // Connected after connectLink, so the state changes of connecting are not in the list.
    QObject::connect(bench.device->engineTarget(),
                     &Common::Communication::AbstractTarget::connectionStateChanged,
                     &bench.context, [&drops](int state, int reason) {
                         drops << QStringLiteral("(%1,%2)").arg(state).arg(reason);
                     });
    for (const QString& answer : answers) {
        using Reply = TestSupport::LineDeviceSimulator::Reply;
        // An empty answer needs its own case, because splitting an empty text gives one empty
        // line, not none. A result followed by "|ECHO" becomes two lines sent for one echo. The
        // answers must be queued before the check is enabled, or the first echo would go out
        // unscripted.
        bench.stand.replaceNext("GetEcho()", answer.isEmpty()
                                                 ? Reply::none()
                                                 : Reply::lines(answer.toLatin1().split('|')));
    }
    bench.device->setEchoCheckEnabled(true);

    if (dropped) {
        QTRY_COMPARE_WITH_TIMEOUT(drops, QStringList{"(2,2)"}, TestSupport::scaledMs(3000));
    } else {
        // Two more echoes answered: the link outlived the first one.
        QTRY_VERIFY_WITH_TIMEOUT(bench.stand.count("GetEcho()") >= answers.size() + 2,
                                 TestSupport::scaledMs(3000));
        // An empty list would match at once, so it is compared after the wait: with one scripted
        // answer at least three echoes must have gone out by then, with two answers four.
        QCOMPARE(drops, QStringList());
    }
    bench.device->setEchoCheckEnabled(false);
    QCOMPARE(bench.events, events);
}

// moveToThread takes an object's children along and nothing else, so a part kept without a parent
// would stay behind in the creating thread. findChild, too, finds a part only through its parents.
void TestNStand::everyPartMovesWithTheDevice()
{
    Common::Communication::Logger log;
    TestSupport::CommThread comm;
    // Has no parent, since an object with one cannot be moved, and is given to comm.destroy at the
    // end because it then lives in the other thread.
    auto* device = new NStand(log);
    device->moveToThread(comm.thread());

    const QList<QObject*> parts{
        device->findChild<StandLineHandler*>(),
        device->findChild<StandCommandHandler*>(),
        device->findChild<StandFirmwareUploader*>(),
        device->findChild<Common::Communication::DeviceEngineComposed*>(),
        device->findChild<Common::Communication::DevEngineTarget*>(),
        device->findChild<Common::Communication::EchoChecker*>(),
    };
    // Index 4 is the DevEngineTarget, so the order of the list matters here.
    QCOMPARE(device->engineTarget(), parts.at(4));
    for (QObject* part : parts) {
        QVERIFY(part);
        QCOMPARE(part->thread(), comm.thread());
    }
    for (QObject* child : device->findChildren<QObject*>())
        QCOMPARE(child->thread(), comm.thread());
    comm.destroy(device);
}

void TestNStand::echoCheckSwitchReturnsThePreviousSetting()
{
    Common::Communication::Logger log;
    NStand device(log);
    // The first call finds the check off, the initial state; the third covers a call that changes
    // nothing.
    QCOMPARE(device.setEchoCheckEnabled(true), false);
    QCOMPARE(device.setEchoCheckEnabled(false), true);
    QCOMPARE(device.setEchoCheckEnabled(false), false);
}

QTEST_GUILESS_MAIN(TestNStand)
#include "tst_nstand.moc"
