/*
 * Checks the outcome of writing settings to a module and reading them back, and the choice of the
 * address that a module is reached at. verifyConfiguration() takes two callables, one that writes
 * and one that fills readBack, and compares desired with readBack once both have succeeded. The
 * tests pass lambdas in place of a device, so a step can be made to fail or to return chosen
 * settings.
 */
#include "common/modules/ModuleAddressInfo.h"
#include "common/modules/VerifyConfiguration.h"

#include <QtTest>

using Common::Communication::ModuleAddressInfo;
using Common::Communication::ModuleConfig;
using Common::Communication::SetConfigResult;
using Common::Communication::SetConfigResultFull;

Q_DECLARE_METATYPE(Common::Communication::SetConfigResult)

namespace {

// The settings wanted in the rows. DHCP, routing mode and protocol keep their defaults, which the
// rows use as a static address in server mode.
ModuleConfig desiredConfig()
{
    ModuleConfig c;
    c.ip = QHostAddress("192.168.1.20");
    c.gateway = QHostAddress("192.168.1.1");
    c.netmask = QHostAddress("255.255.255.0");
    c.remoteIp = QHostAddress("192.168.1.5");
    c.port = 1001;
    c.remotePort = 1002;
    c.baud = 115200;
    c.parity = 0;
    return c;
}

} // namespace

class TestVerifyConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void failedStepsCarryNoConfiguration();
    void comparison_data();
    void comparison();
    void moduleAddressing_data();
    void moduleAddressing();
};

void TestVerifyConfiguration::failedStepsCarryNoConfiguration()
{
    const ModuleConfig desired = desiredConfig();
    // Filled beforehand, so a result that copied readBack after a failed step would carry an
    // address and fail the isNull() checks.
    ModuleConfig readBack = desired;
    int readBacks = 0;

    // The write fails, so the second callable must not run and the counter stays 0.
    SetConfigResultFull r = Common::Communication::verifyConfiguration(
        [] { return false; }, [&] { ++readBacks; return true; }, desired, readBack);
    QCOMPARE(r.result, SetConfigResult::WriteFailed);
    QCOMPARE(readBacks, 0);
    QVERIFY(r.config.ip.isNull());
    QVERIFY(!r.settingsWritten());

    // Now the write succeeds and the reading runs once but fails. settingsWritten() still has to
    // be false, as nothing confirms what the module holds.
    r = Common::Communication::verifyConfiguration(
        [] { return true; }, [&] { ++readBacks; return false; }, desired, readBack);
    QCOMPARE(r.result, SetConfigResult::ReadBackFailed);
    QCOMPARE(readBacks, 1);
    QVERIFY(r.config.ip.isNull());
    QCOMPARE(r.config.port, quint16(0));
    QVERIFY(!r.settingsWritten());

    // A result that has not been filled in reads as a failure, not as a success.
    QCOMPARE(SetConfigResultFull().result, SetConfigResult::WriteFailed);
}

void TestVerifyConfiguration::comparison_data()
{
    QTest::addColumn<ModuleConfig>("desired");
    QTest::addColumn<ModuleConfig>("readBack");
    QTest::addColumn<SetConfigResult>("result");

    const ModuleConfig d = desiredConfig();
    ModuleConfig r = d;
    QTest::newRow("same") << d << r << SetConfigResult::Success;
    // 2 stands against 0 in the wanted settings. The result is still Success, and the difference
    // shows in the returned config.
    r.parity = 2;
    QTest::newRow("parity is not compared") << d << r << SetConfigResult::Success;

    // r is copied afresh before each change, so a row differs from the wanted settings in the
    // tested fields alone.
    r = d;
    r.ip = QHostAddress("192.168.1.21");
    QTest::newRow("static address differs") << d << r << SetConfigResult::Mismatch;
    r = d;
    r.netmask = QHostAddress("255.255.0.0");
    QTest::newRow("static netmask differs") << d << r << SetConfigResult::Mismatch;

    // Under DHCP the addresses come from the server, so .99 instead of .20 and a null gateway are
    // no mismatch. The DHCP flag itself is compared, as the next row shows.
    ModuleConfig dhcp = d;
    dhcp.dhcp = true;
    r = dhcp;
    r.ip = QHostAddress("192.168.1.99");
    r.gateway = QHostAddress();
    QTest::newRow("addresses not compared under DHCP") << dhcp << r << SetConfigResult::Success;
    r = d;
    r.dhcp = true;
    QTest::newRow("DHCP differs") << d << r << SetConfigResult::Mismatch;

    r = d;
    // Both fields are ignored in the default mode, while the rows with modes 1 and 2 below turn
    // the same port 9 into a mismatch.
    r.remoteIp = QHostAddress("10.0.0.1");
    r.remotePort = 9;
    QTest::newRow("remote side ignored in server mode") << d << r << SetConfigResult::Success;

    ModuleConfig client = d;
    client.routingMode = 1;
    r = client;
    r.remoteIp = QHostAddress("10.0.0.1");
    QTest::newRow("remote address differs in client mode") << client << r << SetConfigResult::Mismatch;
    r = client;
    r.remotePort = 9;
    QTest::newRow("remote port differs in client mode") << client << r << SetConfigResult::Mismatch;
    ModuleConfig both = d;
    both.routingMode = 2;
    r = both;
    r.remotePort = 9;
    QTest::newRow("remote port differs in server/client mode") << both << r << SetConfigResult::Mismatch;

    r = d;
    r.routingMode = 1;
    QTest::newRow("routing mode differs") << d << r << SetConfigResult::Mismatch;
    r = d;
    r.port = 1003;
    QTest::newRow("port differs") << d << r << SetConfigResult::Mismatch;
    r = d;
    r.protocol = 1;
    QTest::newRow("protocol differs") << d << r << SetConfigResult::Mismatch;
    r = d;
    r.baud = 9600;
    QTest::newRow("baud differs") << d << r << SetConfigResult::Mismatch;
}

void TestVerifyConfiguration::comparison()
{
    QFETCH(ModuleConfig, desired);
    QFETCH(ModuleConfig, readBack);
    QFETCH(SetConfigResult, result);

    // Starts out empty and is filled by the second lambda, so verifyConfiguration() must look at
    // it after that call and not before.
    ModuleConfig filled;
    const SetConfigResultFull r = Common::Communication::verifyConfiguration(
        [] { return true; }, [&] { filled = readBack; return true; }, desired, filled);
    QCOMPARE(r.result, result);
    QCOMPARE(r.isSuccess(), result == SetConfigResult::Success);
    // Holds for a mismatch too: the write went through and settings came back, even if they are
    // not the wanted ones.
    QVERIFY(r.settingsWritten());
    // The result carries what was read back, not what was wanted.
    QCOMPARE(r.config.ip, readBack.ip);
    QCOMPARE(r.config.remotePort, readBack.remotePort);
    QCOMPARE(r.config.parity, readBack.parity);
}

void TestVerifyConfiguration::moduleAddressing_data()
{
    QTest::addColumn<QString>("moduleIp");
    QTest::addColumn<QString>("localIp");
    QTest::addColumn<QString>("localNetmask");
    QTest::addColumn<bool>("direct");

    QTest::newRow("same subnet") << "192.168.1.20" << "192.168.1.5" << "255.255.255.0" << true;
    QTest::newRow("other subnet") << "192.168.1.20" << "10.0.0.5" << "255.0.0.0" << false;
    QTest::newRow("wide local mask") << "10.20.30.40" << "10.0.0.5" << "255.0.0.0" << true;
}

void TestVerifyConfiguration::moduleAddressing()
{
    QFETCH(QString, moduleIp);
    QFETCH(QString, localIp);
    QFETCH(QString, localNetmask);
    QFETCH(bool, direct);

    const ModuleAddressInfo info{QHostAddress(moduleIp), QHostAddress(localIp),
                                 QHostAddress(localNetmask), 1};
    QCOMPARE(info.inLocalSubnet(), direct);
    // A module in another subnet is addressed by broadcast unless the caller passes an address to
    // use instead. For a module in the local subnet that argument changes nothing.
    QCOMPARE(info.destination(), direct ? QHostAddress(moduleIp) : QHostAddress("255.255.255.255"));
    QCOMPARE(info.destination(QHostAddress("127.0.0.9")),
             direct ? QHostAddress(moduleIp) : QHostAddress("127.0.0.9"));
}

QTEST_GUILESS_MAIN(TestVerifyConfiguration)
#include "tst_verifyconfiguration.moc"
