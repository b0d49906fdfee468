/*
 * Runs InterfaceSetter against a simulated Tibbo and a simulated ESP module at once and checks its
 * result code, its read-back record and which module was spoken to. The UDP port of the old record
 * picks the module: 65535 leads to the Tibbo, 65534 to the ESP and 1001 to neither. A test derives
 * the desired record from the found one, hands both to Bench::run and gets the code of the single
 * settingFinished signal. The requests kept by the simulators then show what was really sent.
 */
#include "common/communication/log/Logger.h"
#include "common/modules/InterfaceSetter.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/modules/LoopbackModuleEnvironment.h"
#include "tests/support/modules/SimulatedEspModule.h"
#include "tests/support/modules/SimulatedTibboModule.h"

#include <QSignalSpy>
#include <QtTest>

using Common::Communication::InterfaceSetter;
using TestSupport::SimulatedEspModule;
using TestSupport::SimulatedTibboModule;

namespace {

// A module found at 127.0.0.2 through the PC interface 127.0.0.1/8.
DevNetworkInterface foundModule(int udpPort, quint64 mac)
{
    DevNetworkInterface iface;
    iface.setUdpPort(udpPort);
    iface.setDeviceIp(TestSupport::kModuleAddress);
    iface.setHostIp(TestSupport::kPcAddress);
    iface.setHostNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
    iface.setIntMac(mac);
    return iface;
}

// Client mode towards the PC on port 1001, which both simulators read back equal.
DevNetworkInterface clientMode(DevNetworkInterface iface)
{
    iface.setRoutingMode(1);
    iface.setRemoteIp(TestSupport::kPcAddress);
    iface.setPort(1001);
    iface.setNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
    iface.setGateway(QHostAddress(QStringLiteral("127.0.0.1")));
    iface.setBaudRate(115200);
    return iface;
}

// The member order matters: the setter is built last because its environment needs the ports of
// both simulators, and it is destroyed first, while the logger it was given still exists.
struct Bench
{
    Bench()
    {
        tibbo.listenOnBroadcast(TestSupport::kBroadcastStandIn);
        esp.listenOnBroadcast(TestSupport::kBroadcastStandIn);
    }

    // Exactly one settingFinished, whose code is returned; -1 otherwise.
    int run(const DevNetworkInterface& oldIface, const DevNetworkInterface& newIface)
    {
        // The spy has to exist before setInterface, which may report before it returns. In that
        // case wait would miss the signal and time out, so it is called only while the spy is
        // empty.
        QSignalSpy finished(&setter, &InterfaceSetter::settingFinished);
        setter.setInterface(oldIface, newIface);
        if (finished.isEmpty() && !finished.wait(TestSupport::scaledMs(5000)))
            return -1;
        // A second signal would arrive in this pause and turn the result into -1, which is none of
        // the expected codes.
        QTest::qWait(TestSupport::scaledMs(50));
        return finished.size() == 1 ? finished.first().first().toInt() : -1;
    }

    SimulatedTibboModule tibbo{TestSupport::kModuleAddress};
    SimulatedEspModule esp{TestSupport::kModuleAddress, false};
    Common::Communication::Logger logger;
    InterfaceSetter setter{logger, nullptr,
                           TestSupport::loopbackModuleEnvironment(tibbo.port(), esp.port())};
};

} // namespace

class TestInterfaceSetter : public QObject
{
    Q_OBJECT

private slots:
    void tibboOutcomes_data();
    void tibboOutcomes();
    void espWriteSendsThePortAsBothPorts();
    void noModuleForOtherPorts();
};

void TestInterfaceSetter::tibboOutcomes_data()
{
    QTest::addColumn<QByteArray>("refused");  // request answered "F"
    QTest::addColumn<int>("silentSelects");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("ret");
    QTest::addColumn<bool>("readBack");

    // The codes are 0 for equal, 2 for different, 3 for not found again and 4 for a refused write;
    // 1 belongs to the test without a module. Only 0 and 2 come with a read-back, since the other
    // two end before the module's settings are read.
    QTest::newRow("equal") << QByteArray() << 0 << 0 << 0 << true;
    // Protocol 1 is asked for but the module reads back as 0. The write itself went through, so
    // the record is available along with code 2.
    QTest::newRow("differs") << QByteArray() << 0 << 1 << 2 << true;
    QTest::newRow("not found again") << QByteArray() << 5 << 0 << 3 << false;
    QTest::newRow("write refused") << QByteArray("SDP1001") << 0 << 0 << 4 << false;
}

void TestInterfaceSetter::tibboOutcomes()
{
    QFETCH(QByteArray, refused);
    QFETCH(int, silentSelects);
    QFETCH(int, protocol);
    QFETCH(int, ret);
    QFETCH(bool, readBack);

    Bench b;
    if (!refused.isEmpty())
        b.tibbo.scriptReply(refused, "F");
    // Five unanswered selects are enough to end the search for the module after the write.
    for (int i = 0; i < silentSelects; ++i)
        b.tibbo.scriptSilence("W10.11.12.13.14.15");
    const DevNetworkInterface old = foundModule(65535, b.tibbo.mac());
    DevNetworkInterface desired = clientMode(old);
    desired.setTransportProtocol(protocol);

    QCOMPARE(b.run(old, desired), ret);
    QCOMPARE(b.setter.hasReadBack(), readBack);
    // Port 1001 goes out in two requests. Both are expected in the refused row as well, because
    // SDP1001 has to be sent before it can be answered with "F".
    QVERIFY(b.tibbo.requestData().contains("SPN1001"));
    QVERIFY(b.tibbo.requestData().contains("SDP1001"));
    // The read-back record shows what the module really has.
    const DevNetworkInterface back = b.setter.readBackInterface();
    // Holds in all rows for two reasons: a real read-back shows the module's own 0, even where 1
    // was wanted, and without one the record is a default one.
    QCOMPARE(back.transportProtocol(), 0);
    QCOMPARE(back.port(), readBack ? 1001 : 0);
    QCOMPARE(back.routingMode(), readBack ? 1 : 0);
}

void TestInterfaceSetter::espWriteSendsThePortAsBothPorts()
{
    Bench b;
    const DevNetworkInterface old = foundModule(65534, b.esp.mac());
    DevNetworkInterface desired = clientMode(old);
    desired.setDeviceIp(TestSupport::kModuleAddress);

    QCOMPARE(b.run(old, desired), 0);
    QVERIFY(b.setter.hasReadBack());
    // The desired record sets one port only, and the command has one port field, so 1001 serves as
    // the local and the remote port.
    QVERIFY(b.esp.requests().contains("AT+ATCPCONFIG=1,1001,127.0.0.1,1\r\n"));
    QCOMPARE(b.setter.readBackInterface().port(), 1001);
    // Both simulators listen during the test, so an empty list shows that the ESP write did not
    // stray to the Tibbo.
    QVERIFY(b.tibbo.requests().isEmpty());
}

void TestInterfaceSetter::noModuleForOtherPorts()
{
    Bench b;
    const DevNetworkInterface old = foundModule(1001, 0);
    // Port 1001 belongs to neither module type, so the setter must still report, with code 1, and
    // must do so without sending a request.
    QCOMPARE(b.run(old, clientMode(old)), 1);
    QVERIFY(!b.setter.hasReadBack());
    QVERIFY(b.tibbo.requests().isEmpty());
    QVERIFY(b.esp.requests().isEmpty());
}

QTEST_GUILESS_MAIN(TestInterfaceSetter)
#include "tst_interfacesetter.moc"
