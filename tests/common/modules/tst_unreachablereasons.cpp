/*
 * Checks how facts about a module's network settings become a list of reason numbers, and how
 * these numbers become text. The rows start from a module that can be reached and change a few
 * fields, so the expected list shows what a change causes. The list is ascending and its first
 * entry supplies the text, so the order matters to callers.
 */
#include "common/modules/UnreachableReasons.h"
#include "common/modules/UnreachableTrProvider.h"

#include <QTranslator>
#include <QtTest>

using Common::Communication::ReachabilityInfo;
using Common::Communication::UnreachableTrProvider;

Q_DECLARE_METATYPE(Common::Communication::ReachabilityInfo)

namespace {

const QHostAddress kPc(QStringLiteral("192.168.1.5"));

// The base for the rows: an address is obtained, both subnet checks pass and the remote address is
// the PC's own. Mode, protocol and DHCP keep their defaults, which give an empty list in the
// "reachable" row.
ReachabilityInfo reachable()
{
    ReachabilityInfo info;
    info.addressObtained = true;
    info.deviceInHostSubnet = true;
    info.hostInDeviceSubnet = true;
    info.hostIp = kPc;
    info.remoteIp = kPc;
    info.deviceIp = QHostAddress(QStringLiteral("192.168.1.20"));
    return info;
}

} // namespace

class TestUnreachableReasons : public QObject
{
    Q_OBJECT

private slots:
    void reasons_data();
    void reasons();
    void texts_data();
    void texts();
    void polishTexts();
};

void TestUnreachableReasons::reasons_data()
{
    QTest::addColumn<ReachabilityInfo>("info");
    QTest::addColumn<QList<int>>("expected");

    ReachabilityInfo noAddress = reachable();
    noAddress.dhcp = true;
    noAddress.addressObtained = false;
    noAddress.routingMode = 1;  // not looked at without an address
    // In client mode this address would give reason 5. Here it must not, because reason 0 takes
    // the place of that check.
    noAddress.remoteIp = QHostAddress(QStringLiteral("10.0.0.1"));
    QTest::newRow("DHCP without address") << noAddress << QList<int>{0};
    // The protocol check does not depend on an address, so 6 joins 0.
    ReachabilityInfo noAddressUdp = noAddress;
    noAddressUdp.transportProtocol = 1;
    QTest::newRow("DHCP without address, UDP") << noAddressUdp << QList<int>{0, 6};

    // The module lies outside the PC's subnet: a static address gives 2, and the same case under
    // DHCP gives 1.
    ReachabilityInfo staticOutside = reachable();
    staticOutside.deviceInHostSubnet = false;
    staticOutside.transportProtocol = 1;
    QTest::newRow("server, static outside, UDP") << staticOutside << QList<int>{2, 6};
    ReachabilityInfo dhcpOutside = staticOutside;
    dhcpOutside.dhcp = true;
    // Copied from a row with protocol 1, so it is set back to keep 6 out of the list.
    dhcpOutside.transportProtocol = 0;
    QTest::newRow("server, DHCP outside") << dhcpOutside << QList<int>{1};

    // With mode 1 or 2 the question is whether the module can reach the PC, so hostInDeviceSubnet
    // counts: 3 under DHCP, 4 with a static address.
    ReachabilityInfo pcOutsideModuleSubnet = reachable();
    pcOutsideModuleSubnet.routingMode = 1;
    pcOutsideModuleSubnet.dhcp = true;
    pcOutsideModuleSubnet.hostInDeviceSubnet = false;
    QTest::newRow("client, DHCP, PC outside the module's mask") << pcOutsideModuleSubnet
                                                                << QList<int>{3};
    ReachabilityInfo staticCannotReach = pcOutsideModuleSubnet;
    staticCannotReach.dhcp = false;
    staticCannotReach.routingMode = 2;
    QTest::newRow("server/client, static, wrong subnet") << staticCannotReach << QList<int>{4};

    ReachabilityInfo wrongRemote = reachable();
    wrongRemote.routingMode = 1;
    wrongRemote.remoteIp = QHostAddress(QStringLiteral("192.168.1.6"));
    QTest::newRow("client, wrong remote IP") << wrongRemote << QList<int>{5};

    // Adds a null remote address and protocol 1 to the wrong subnet, so three checks fail
    // together.
    ReachabilityInfo all = staticCannotReach;
    all.remoteIp = QHostAddress();
    all.transportProtocol = 1;
    QTest::newRow("three at most, ascending") << all << QList<int>{4, 5, 6};

    ReachabilityInfo serverIgnoresRemote = reachable();
    // The same null address gives 5 in the row above, where the mode is 2. In the default mode it
    // gives nothing.
    serverIgnoresRemote.remoteIp = QHostAddress();
    QTest::newRow("server does not look at the remote IP") << serverIgnoresRemote << QList<int>{};
    QTest::newRow("reachable") << reachable() << QList<int>{};
}

void TestUnreachableReasons::reasons()
{
    QFETCH(ReachabilityInfo, info);
    QFETCH(QList<int>, expected);

    const QList<int> reasons = Common::Communication::unreachableReasons(info);
    QCOMPARE(reasons, expected);
    QCOMPARE(Common::Communication::isReachable(reasons), expected.isEmpty());
    // The text belongs to the first reason alone: for 4, 5, 6 it is that of 4, and for an empty
    // list it is empty.
    QCOMPARE(Common::Communication::unreachableReasonText(reasons),
             expected.isEmpty() ? QString() : UnreachableTrProvider::reasonText(expected.first()));

    // 9 is no reason number. It shows that appending keeps what the list already holds and adds
    // the new reasons behind it.
    QList<int> appended{9};
    Common::Communication::appendUnreachableReasons(appended, info);
    QCOMPARE(appended, QList<int>{9} + expected);
}

// With no translator installed the source texts come back. 7 and -1 lie just outside the range 0
// to 6 and share one text.
void TestUnreachableReasons::texts_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << "Device not reachable (address not obtained from DHCP server)";
    QTest::newRow("1") << 1 << "Device not reachable (address obtained from DHCP not in local subnet)";
    QTest::newRow("2") << 2 << "Device not reachable (address set in device not in local subnet)";
    QTest::newRow("3") << 3 << "Device not reachable (DHCP device can not reach comp (wrong subnet))";
    QTest::newRow("4") << 4 << "Device not reachable (device can not reach comp (wrong subnet))";
    QTest::newRow("5") << 5 << "Device not reachable (device can not reach comp (wrong remote ip setting))";
    QTest::newRow("6") << 6 << "Device not reachable (wrong transport protocol setting)";
    QTest::newRow("7") << 7 << "Unknown reason";
    QTest::newRow("-1") << -1 << "Unknown reason";
}

void TestUnreachableReasons::texts()
{
    QFETCH(int, reason);
    QFETCH(QString, text);
    QCOMPARE(UnreachableTrProvider::reasonText(reason), text);
}

void TestUnreachableReasons::polishTexts()
{
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/commonlib_polish.qm")));
    QCoreApplication::installTranslator(&polish);
    // Both texts are fetched while the translator is installed, since the lookup happens inside
    // the call. It is removed before the comparisons because a failing QCOMPARE leaves the
    // function at once.
    const QString noAddress = UnreachableTrProvider::reasonText(0);
    const QString unknown = UnreachableTrProvider::reasonText(42);
    QCoreApplication::removeTranslator(&polish);
    QCOMPARE(noAddress, QStringLiteral("Urządzenie nieosiągalne (nie uzyskano adresu z serwera DHCP)"));
    QCOMPARE(unknown, QStringLiteral("Nieznana przyczyna"));
}

// installTranslator() needs the QCoreApplication that this macro creates.
QTEST_GUILESS_MAIN(TestUnreachableReasons)
#include "tst_unreachablereasons.moc"
