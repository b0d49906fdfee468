/*
 * Runs the network device checks against simulated peers on loopback and compares the reported log
 * lines and found records with what each situation must give. A check is started with
 * checkConnection for a bare address or with checkModule for a module's record; it goes on in the
 * event loop, so tests wait for hasRunningChecks to turn false before they read any result.
 * Results come in through two callbacks that fill the lists in Checks. For the rate tests a
 * module, its data port and a gauge are joined by a bridge, and the requests the module recorded
 * show which rates were set, in which order.
 */
#include "app/search/SearchUtilsCreator.h"
#include "common/communication/log/Logger.h"
#include "common/modules/TibboBaudChangeInfo.h"
#include "common/search/network/FoundModuleList.h"
#include "common/search/network/NetworkDevInfoGetter.h"
#include "common/search/network/TibboBaudDevInfoGetter.h"
#include "tests/support/LoopbackTcpPeer.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/modules/LoopbackModuleEnvironment.h"
#include "tests/support/modules/ModuleSerialBridge.h"
#include "tests/support/modules/SimulatedTibboModule.h"
#include "tests/support/search/LanInterfaceFactory.h"
#include "tests/support/search/ShortProbeReplies.h"

#include <QtTest>

#include <memory>

using Common::Communication::ConnectionInfo;
using Common::Communication::DeviceConnectionInfo;
using Common::Communication::FoundModule;
using Common::Communication::FoundModuleList;
using Common::Communication::LanClientInfo;
using Common::Communication::LanConnectionInfo;
using Common::Communication::NetworkCheckSetup;
using Common::Communication::NetworkDevInfoGetter;
using Common::Communication::TibboBaudChangeInfo;
using Common::Communication::TibboBaudDevInfoGetter;
using TestSupport::LoopbackTcpPeer;
using TestSupport::ModuleSerialBridge;
using TestSupport::SimulatedForceGauge;
using TestSupport::SimulatedTibboModule;

namespace {

constexpr int kGaugeType = 1;

// Port 0 does for tests that talk to no module; the module tests pass the port their simulated
// module reports.
NetworkCheckSetup shortChecks(quint16 tibboPort = 0)
{
    NetworkCheckSetup setup;
    setup.env = TestSupport::loopbackModuleEnvironment(tibboPort);
    setup.probeTimings = {20, 20};
    return setup;
}

LanConnectionInfo lanTo(const QHostAddress& address, int port)
{
    LanClientInfo client;
    client.deviceIp = address;
    client.port = port;
    return LanConnectionInfo(client);
}

// The device checks with their log lines and found records.
struct Checks
{
    explicit Checks(const NetworkCheckSetup& setup = shortChecks())
        : creator(interfaces, log, TestSupport::shortProbeReplies())
        , getter(creator, modules, log, kGaugeType, baudInfo, nullptr, setup)
    {
        // Set in the body because lines and found are declared after getter and exist only now.
        // The callbacks hold this, so a Checks must stay where it was built and not be copied.
        getter.setCallbacks([this](const QString& line) { lines.append(line); },
                            [this](const DeviceConnectionInfo& record) { found.append(record); });
    }

    Common::Communication::Logger log;
    TestSupport::LanInterfaceFactory interfaces;
    Ryn::Communication::SearchUtilsCreator creator;
    FoundModuleList modules;
    // Tests fill this after the getter is built and before checkModule, so the getter has to work
    // on this object and not on an early copy.
    TibboBaudChangeInfo baudInfo;
    NetworkDevInfoGetter getter;
    QStringList lines;
    QList<DeviceConnectionInfo> found;
};

// A Tibbo module in server mode at 127.0.0.2 with a force gauge behind it
// that answers only at its own rate.
struct GaugeBehindModule
{
    explicit GaugeBehindModule(int gaugeRate)
        : module(TestSupport::kModuleAddress)
        , data(TestSupport::kModuleAddress, 0)
        , bridge(data, module, gaugeRate)
        , gauge(bridge)
    {
        // The data peer was opened on port 0 and got a free port from the system, so the module's
        // PN setting can be written only once that port is known.
        module.setSetting("PN", QByteArray::number(data.port()));
    }

    // What the module object read: the module at its stored rate, 115200.
    DevNetworkInterface record() const
    {
        DevNetworkInterface iface;
        iface.setDeviceIp(module.address());
        iface.setHostIp(TestSupport::kPcAddress);
        iface.setHostNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
        iface.setNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
        iface.setUdpPort(65535);
        iface.setIntMac(module.mac());
        iface.setPort(data.port());
        // Goes with the value 7 of the module's BR setting, which the second rate test expects to
        // be put back after its tries.
        iface.setBaudRate(115200);
        iface.setValid();
        return iface;
    }

    // Keeps the order in which the module received the requests and drops all that do not start
    // with PBR, so tests can compare the whole sequence. PBR7 sets 115200, PBR3 sets 9600 and PBR4
    // sets 19200.
    QList<QByteArray> rateSwitches() const
    {
        QList<QByteArray> switches;
        for (const QByteArray& request : module.requestData()) {
            if (request.startsWith("PBR"))
                switches.append(request);
        }
        return switches;
    }

    SimulatedTibboModule module;
    LoopbackTcpPeer data;
    ModuleSerialBridge bridge;
    SimulatedForceGauge gauge;
};

} // namespace

class TestNetworkDevInfoGetter : public QObject
{
    Q_OBJECT

private slots:
    void checkConnection_data();
    void checkConnection();
    void ratesToTry_data();
    void ratesToTry();
    void baudRatesAreTriedUntilTheDeviceAnswers();
    void aTryWithoutDeviceGivesTheModuleItsRateBack();
};

void TestNetworkDevInfoGetter::checkConnection_data()
{
    // An empty line stands for success: one record is expected and nothing in the log.
    QTest::addColumn<QString>("device");  // gauge, silent, none
    QTest::addColumn<QString>("line");    // after the connection text and ": "

    QTest::newRow("a gauge answers") << "gauge" << "";
    QTest::newRow("nothing answers on the connection") << "silent" << "does not respond";
    QTest::newRow("nobody listens") << "none" << "could not open interface!";
}

void TestNetworkDevInfoGetter::checkConnection()
{
    QFETCH(QString, device);
    QFETCH(QString, line);

    LoopbackTcpPeer peer(TestSupport::kModuleAddress, 0);
    // Read while the peer still listens: the "none" case closes it next and then connects to this
    // same port, where nobody answers any more.
    const int port = peer.port();
    std::unique_ptr<SimulatedForceGauge> gauge;
    // Without a gauge the peer still takes the connection but sends nothing back, which is the
    // difference between "does not respond" and "could not open interface!".
    if (device == "gauge")
        gauge = std::make_unique<SimulatedForceGauge>(peer);
    if (device == "none")
        peer.stopListening();

    Checks checks;
    const LanConnectionInfo lan = lanTo(TestSupport::kModuleAddress, port);
    checks.getter.checkConnection(lan);
    // The call above only starts the check. It must still be running here, as its result is
    // delivered later by the event loop.
    QVERIFY(checks.getter.hasRunningChecks());
    QTRY_VERIFY_WITH_TIMEOUT(!checks.getter.hasRunningChecks(), TestSupport::scaledMs(10000));

    const QString text = QStringLiteral("LAN (127.0.0.2,%1)").arg(port);
    if (line.isEmpty()) {
        QVERIFY(checks.lines.isEmpty());
        QCOMPARE(checks.found.size(), 1);
        const DeviceConnectionInfo& record = checks.found.first();
        QCOMPARE(record.connection, ConnectionInfo(lan));
        QCOMPARE(record.connection.toString(), text);
        QCOMPARE(record.device.model, QStringLiteral("FG-500"));
        QCOMPARE(record.deviceTypeId, kGaugeType);
        QVERIFY(record.unreachableReasons.isEmpty());
        QVERIFY(!record.module.isValid());  // no module in front of a direct address
    } else {
        QVERIFY(checks.found.isEmpty());
        QCOMPARE(checks.lines, QStringList{text + ": " + line});
    }
}

void TestNetworkDevInfoGetter::ratesToTry_data()
{
    QTest::addColumn<QList<int>>("included");
    QTest::addColumn<QList<int>>("tried");

    // The rates go in as a QSet, which has no order, so the order expected here has to come from
    // ratesToTry: 115200 and 9600 first, then the rest ascending. {1200, 9600, 115200, 28800}
    // gives 115200, 9600, 1200, 28800. A rate the module has no setting for, such as 14400, is
    // dropped without a substitute.
    QTest::newRow("two rates in the module's order") << QList<int>{38400, 9600}
                                                     << QList<int>{9600, 38400};
    QTest::newRow("the preferred rates first, none twice")
        << QList<int>{1200, 9600, 115200, 28800} << QList<int>{115200, 9600, 1200, 28800};
    QTest::newRow("no rate") << QList<int>{} << QList<int>{};
    QTest::newRow("a rate the module lacks") << QList<int>{14400} << QList<int>{};
}

void TestNetworkDevInfoGetter::ratesToTry()
{
    QFETCH(QList<int>, included);
    QFETCH(QList<int>, tried);
    TibboBaudChangeInfo info;
    info.setBaudRates(QSet<int>(included.begin(), included.end()));
    QCOMPARE(TibboBaudDevInfoGetter::ratesToTry(info), tried);
}

// The gauge answers at 9600. The tries begin with 115200, where it stays silent, go on to 9600,
// where it answers, and stop there, so 38400 is not set. The module is left at the rate that
// worked; it is not switched back.
void TestNetworkDevInfoGetter::baudRatesAreTriedUntilTheDeviceAnswers()
{
    GaugeBehindModule bench(9600);
    Checks checks(shortChecks(bench.module.port()));
    checks.baudInfo.addresses().insert(bench.module.address());
    checks.baudInfo.setBaudRates({9600, 115200, 38400});
    const DevNetworkInterface record = bench.record();
    const ConnectionInfo behind = Common::Communication::connectionInfoFromInterface(record);
    // Enters the module under its own connection in the list the getter was built with; the found
    // record is later expected to carry a valid module.
    checks.modules.append({behind.lan(), record});

    checks.getter.checkModule(record);
    QVERIFY(checks.getter.hasRunningChecks());
    QTRY_VERIFY_WITH_TIMEOUT(!checks.getter.hasRunningChecks(), TestSupport::scaledMs(15000));

    // A third entry would mean that the search for a rate went on after the answer, or that the
    // old rate was put back.
    QCOMPARE(bench.rateSwitches(), (QList<QByteArray>{"PBR7", "PBR3"}));
    QCOMPARE(checks.found.size(), 1);
    const DeviceConnectionInfo& found = checks.found.first();
    QCOMPARE(found.connection, behind);
    QCOMPARE(found.deviceTypeId, kGaugeType);
    QCOMPARE(found.device.model, QStringLiteral("FG-500"));
    QVERIFY(found.module.isValid());
    QCOMPARE(found.module.baudRate(), 9600u);  // the rate the device answered at
    QVERIFY(checks.lines.isEmpty());
}

// The gauge runs at 4800, which is not among the rates to try. Both tries fail, 9600 with PBR3 and
// 19200 with PBR4, and then PBR7 restores the 115200 from the record. A failed module check leaves
// neither a record nor a log line, unlike a failed checkConnection.
void TestNetworkDevInfoGetter::aTryWithoutDeviceGivesTheModuleItsRateBack()
{
    GaugeBehindModule bench(4800);
    Checks checks(shortChecks(bench.module.port()));
    checks.baudInfo.addresses().insert(bench.module.address());
    checks.baudInfo.setBaudRates({9600, 19200});
    checks.getter.checkModule(bench.record());
    QTRY_VERIFY_WITH_TIMEOUT(!checks.getter.hasRunningChecks(), TestSupport::scaledMs(15000));

    QCOMPARE(bench.rateSwitches(), (QList<QByteArray>{"PBR3", "PBR4", "PBR7"}));
    // The list above shows what was requested; this shows that the module ended up with the old
    // value stored.
    QCOMPARE(bench.module.setting("BR"), QByteArray("7"));
    QVERIFY(checks.found.isEmpty());
    QVERIFY(checks.lines.isEmpty());

    // With no rate to try nothing is switched.
    GaugeBehindModule other(4800);
    // The first module is still alive on the same address, so these checks need the second
    // module's own port.
    Checks none(shortChecks(other.module.port()));
    none.baudInfo.addresses().insert(other.module.address());
    none.getter.checkModule(other.record());
    // The address is entered but no rates are, so checkModule returns without starting a check.
    QVERIFY(!none.getter.hasRunningChecks());
    // A switch sent by mistake would arrive through the event loop, so it gets time to show up
    // before its absence is tested.
    QTest::qWait(TestSupport::scaledMs(50));
    QVERIFY(other.rateSwitches().isEmpty());
}

// The sockets and timers need an event loop but no windows, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestNetworkDevInfoGetter)
#include "tst_networkdevinfogetter.moc"
