/*
 * Checks the record of a found module and the helpers around it: MAC text in both directions,
 * protocol and mode names, equality, reachability, the connection side chosen for the PC, and the
 * debug dump. Most tests are table driven: a _data slot fills named rows, and Qt Test runs the
 * slot of the same name once per row. The record tests start from the module() baseline and change
 * just the fields under test, so a result can be traced to those fields. Two tests change
 * process-wide state, a translator and a message handler, and undo that before comparing results.
 */
#include "common/modules/AddressPort.h"
#include "common/communication/records/DevNetworkInterface.h"

#include <QTranslator>
#include <QtTest>

using Common::Communication::AddressPort;
using Common::Communication::ConnectionInfo;
using Common::Communication::ReachabilityInfo;
using Common::Communication::TibboSpecificInfo;

// Lets std::optional<bool> be a test-data column, since addColumn and QFETCH look types up in Qt's
// meta-type system. The macro has to stay at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

// A module found through 192.168.1.5/24 with a static address in the same subnet.
DevNetworkInterface module()
{
    // DHCP, routing mode, transport protocol and serial fields keep their defaults. The tests
    // count on these being static addressing, server mode and TCP; for instance, the equality rows
    // set DHCP to true and the mode to 1 and expect a difference.
    DevNetworkInterface iface;
    iface.setHostIp(QHostAddress("192.168.1.5"));
    iface.setHostNetmask(QHostAddress("255.255.255.0"));
    iface.setDeviceIp(QHostAddress("192.168.1.20"));
    iface.setNetmask(QHostAddress("255.255.255.0"));
    iface.setGateway(QHostAddress("192.168.1.1"));
    iface.setRemoteIp(QHostAddress("192.168.1.5"));
    iface.setPort(1001);
    iface.setUdpPort(65535);
    // connectionInfo() expects this same number, and dump() expects it in decimal, so the three
    // have to change together.
    iface.setIntMac(0x0012AB34CD56ULL);
    return iface;
}

// qInstallMessageHandler takes a plain function pointer, which has no object to write to, so the
// messages are collected in this file-level list.
QStringList captured;

// Takes the place of the default handler, so while it is installed messages land in the list and
// are not printed.
void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    captured.append(message);
}

} // namespace

// A test and its _data slot are matched by name alone. Renaming one without the other compiles,
// but QFETCH then finds no data.
class TestDevNetworkInterface : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void textsAreTranslated();
    void macFromText_data();
    void macFromText();
    void macToStr_data();
    void macToStr();
    void macFromDotted_data();
    void macFromDotted();
    void equality_data();
    void equality();
    void reachability_data();
    void reachability();
    void addressObtainedOverride_data();
    void addressObtainedOverride();
    void connectionInfo_data();
    void connectionInfo();
    void addressPort();
    void dump();
};

void TestDevNetworkInterface::texts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("mode");

    QTest::newRow("0") << 0 << "TCP" << "server";
    QTest::newRow("1") << 1 << "UDP" << "client";
    // Values other than 0 and 1 get a fallback: "fail" as protocol, "server/client" as mode. Mode
    // 2 therefore reads the same as 7 or -1.
    QTest::newRow("2") << 2 << "fail" << "server/client";
    QTest::newRow("7") << 7 << "fail" << "server/client";
    QTest::newRow("-1") << -1 << "fail" << "server/client";
}

void TestDevNetworkInterface::texts()
{
    QFETCH(int, value);
    QFETCH(QString, protocol);
    QFETCH(QString, mode);
    QCOMPARE(transportProtocolStr(value), protocol);
    QCOMPARE(routingModeStr(value), mode);
}

// The texts are gathered while the translator is installed and compared after its removal. A
// failing QCOMPARE returns from the slot at once, so comparing earlier could leave Polish active
// for the tests that follow.
void TestDevNetworkInterface::textsAreTranslated()
{
    QTranslator polish;
    // The catalogue comes from Qt resources, so it must be built into the test binary; otherwise
    // load() returns false and the test ends here, before anything is installed.
    QVERIFY(polish.load(":/i18n/commonlib_polish.qm"));
    QCoreApplication::installTranslator(&polish);
    const QStringList texts{routingModeStr(0), routingModeStr(1), routingModeStr(2),
                            transportProtocolStr(0), transportProtocolStr(5)};
    QCoreApplication::removeTranslator(&polish);
    // "TCP" is the same in both languages, while protocol 5 takes the fallback branch and shows
    // that the fallback is translated too.
    QCOMPARE(texts, (QStringList{"serwer", "klient", "serwer/klient", "TCP", "błąd"}));
}

void TestDevNetworkInterface::macFromText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<quint64>("mac");

    const quint64 mac = 0x001A2B3C4D5EULL;
    QTest::newRow("colons, mixed case") << QByteArray("00:1A:2b:3C:4d:5E") << mac;
    QTest::newRow("dashes") << QByteArray("00-1A-2B-3C-4D-5E") << mac;
    QTest::newRow("bare digits") << QByteArray("001a2b3c4d5e") << mac;
    // The explicit length covers 17 characters of MAC, the NUL and "ff", 20 bytes in all. Without
    // it QByteArray would end at the NUL by itself, and the row would not exercise the parser's
    // own stop.
    QTest::newRow("stops at NUL") << QByteArray("00:1a:2b:3c:4d:5e\0ff", 20) << mac;
    QTest::newRow("sixteen digits") << QByteArray("0123456789abcdef") << 0x0123456789ABCDEFULL;
    // Sixteen hex digits fill 64 bits exactly; a seventeenth would need 68. The expected result is
    // 0, not the value with its top digit cut off.
    QTest::newRow("seventeen digits") << QByteArray("10123456789abcdef") << quint64(0);
    QTest::newRow("empty") << QByteArray() << quint64(0);
    QTest::newRow("not hexadecimal") << QByteArray("zz:zz") << quint64(0);
    QTest::newRow("only separators") << QByteArray(":-:-") << quint64(0);
}

void TestDevNetworkInterface::macFromText()
{
    QFETCH(QByteArray, text);
    QFETCH(quint64, mac);
    // The qualified name is needed because the slot of the same name would hide the function under
    // test.
    QCOMPARE(Common::Communication::macFromText(text), mac);
}

void TestDevNetworkInterface::macToStr_data()
{
    QTest::addColumn<quint64>("mac");
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("upper") << quint64(0x001A2B3C4D5EULL) << ':' << true << QByteArray("00:1A:2B:3C:4D:5E");
    QTest::newRow("lower") << quint64(0x001A2B3C4D5EULL) << ':' << false << QByteArray("00:1a:2b:3c:4d:5e");
    QTest::newRow("zero") << quint64(0) << ':' << false << QByteArray("00:00:00:00:00:00");
    // Short values are padded on the left to twelve digits: 0xAB becomes 0000000000AB before it is
    // split into pairs.
    QTest::newRow("dash") << quint64(0xABULL) << '-' << true << QByteArray("00-00-00-00-00-AB");
    // 0x123456789ABCD has thirteen digits. Pairs are cut from the left, so the last digit is left
    // alone: 12:34:56:78:9a:bc and then d.
    QTest::newRow("wider than 48 bits")
        << quint64(0x123456789ABCDULL) << ':' << false << QByteArray("12:34:56:78:9a:bc:d");
}

void TestDevNetworkInterface::macToStr()
{
    QFETCH(quint64, mac);
    QFETCH(char, separator);
    QFETCH(bool, upperCase);
    QFETCH(QByteArray, text);
    QCOMPARE(Common::Communication::macToStr(mac, separator, upperCase), text);
    // The two shorthand functions take no separator and are expected to use colons, so the dash
    // row cannot be compared with them.
    if (separator == ':') {
        QCOMPARE(upperCase ? Common::Communication::macToStrUpper(mac)
                           : Common::Communication::macToStrLower(mac),
                 text);
    }
}

void TestDevNetworkInterface::macFromDotted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<quint64>("mac");

    // The parts are decimal: 36 is 0x24 and 119 is 0x77, which gives 00 24 77 01 02 03.
    QTest::newRow("six bytes") << QByteArray("0.36.119.1.2.3") << true << quint64(0x002477010203ULL);
    QTest::newRow("highest") << QByteArray("255.255.255.255.255.255") << true
                             << quint64(0xFFFFFFFFFFFFULL);
    // Zero is a readable address here. The optional keeps it apart from a failed read, which
    // macFromText() reports as a plain 0.
    QTest::newRow("all zero") << QByteArray("0.0.0.0.0.0") << true << quint64(0);
    // Leading zeros do not switch to octal: 010 is ten (0x0A), 100 is 0x64 and 020 is twenty
    // (0x14).
    QTest::newRow("leading zeros") << QByteArray("000.001.010.100.002.020") << true
                                   << quint64(0x00010A640214ULL);
    // 300 used to spill into the byte before it: 0.1.2.3.5.44.
    QTest::newRow("byte above 255") << QByteArray("0.1.2.3.4.300") << false << quint64(0);
    QTest::newRow("256 in the first byte") << QByteArray("256.0.0.0.0.0") << false << quint64(0);
    // The value 1 would fit, but a part may have at most three digits.
    QTest::newRow("four digits") << QByteArray("0.0.0.0.0.0001") << false << quint64(0);
    // This is 2^64 - 1, the largest quint64, so the part can be held in 64 bits and still has to
    // be refused.
    QTest::newRow("huge part") << QByteArray("0.0.0.0.0.18446744073709551615") << false
                               << quint64(0);
    // Qt's own number conversion accepts a leading sign or blank. This row and the next two hold
    // the parser to digits only.
    QTest::newRow("sign") << QByteArray("0.0.0.0.0.+1") << false << quint64(0);
    QTest::newRow("negative") << QByteArray("0.0.0.0.0.-1") << false << quint64(0);
    QTest::newRow("blank") << QByteArray("0.0.0.0.0. 1") << false << quint64(0);
    QTest::newRow("hexadecimal") << QByteArray("0.0.0.0.0.ff") << false << quint64(0);
    QTest::newRow("empty part") << QByteArray("1.2..4.5.6") << false << quint64(0);
    QTest::newRow("five parts") << QByteArray("1.2.3.4.5") << false << quint64(0);
    QTest::newRow("seven parts") << QByteArray("1.2.3.4.5.6.7") << false << quint64(0);
    QTest::newRow("empty") << QByteArray() << false << quint64(0);
}

void TestDevNetworkInterface::macFromDotted()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, reads);
    QFETCH(quint64, mac);

    const std::optional<quint64> read = Common::Communication::macFromDotted(text);
    // This check comes first because QCOMPARE returns on a mismatch; the value is then
    // dereferenced only when one is present.
    QCOMPARE(read.has_value(), reads);
    if (reads)
        QCOMPARE(*read, mac);
}

void TestDevNetworkInterface::equality_data()
{
    QTest::addColumn<DevNetworkInterface>("other");
    QTest::addColumn<bool>("equal");

    // One variable serves all the rows: streaming it into a row stores a copy, and it is reset
    // with module() before the next change, so differences do not pile up.
    DevNetworkInterface d = module();
    d.setHostIp(QHostAddress("10.0.0.1"));
    d.setUdpPort(65533);
    d.setIntMac(1);
    d.setBaudRate(9600);
    d.setParity(2);
    d.setTransportProtocol(1);
    d.setAddressObtained(true);
    d.setTibboSpecificInfo(TibboSpecificInfo{true, true});
    // Eight fields differ at once and the records still have to be equal. If any one of them were
    // added to the comparison, this row would fail.
    QTest::newRow("host side, MAC, serial, transport and flags do not count") << d << true;

    d = module();
    d.setDeviceIp(QHostAddress("192.168.1.21"));
    QTest::newRow("static address differs") << d << false;
    d = module();
    d.setGateway(QHostAddress("192.168.1.254"));
    QTest::newRow("static gateway differs") << d << false;
    d = module();
    d.setNetmask(QHostAddress("255.255.0.0"));
    QTest::newRow("static netmask differs") << d << false;
    d = module();
    d.setDhcp(true);
    QTest::newRow("DHCP against static") << d << false;
    d = module();
    d.setPort(1002);
    QTest::newRow("port differs") << d << false;
    d = module();
    d.setRoutingMode(1);
    QTest::newRow("routing mode differs") << d << false;
    d = module();
    d.setRemoteIp(QHostAddress("192.168.1.99"));
    QTest::newRow("remote address in server mode does not count") << d << true;
}

void TestDevNetworkInterface::equality()
{
    QFETCH(DevNetworkInterface, other);
    QFETCH(bool, equal);
    // Both orders are compared so that a one-sided operator would show up, and != must be the
    // exact opposite of ==.
    QCOMPARE(module() == other, equal);
    QCOMPARE(other == module(), equal);
    QCOMPARE(module() != other, !equal);
}

void TestDevNetworkInterface::reachability_data()
{
    QTest::addColumn<QString>("hostNetmask");
    QTest::addColumn<QString>("deviceIp");
    QTest::addColumn<QString>("deviceNetmask");
    QTest::addColumn<bool>("deviceInHostSubnet");
    QTest::addColumn<bool>("hostInDeviceSubnet");

    QTest::newRow("same subnet") << "255.255.255.0" << "192.168.1.20" << "255.255.255.0" << true << true;
    QTest::newRow("other subnet") << "255.255.255.0" << "192.168.2.20" << "255.255.255.0" << false << false;
    QTest::newRow("only the module's mask is wide")
        << "255.255.255.0" << "192.168.2.20" << "255.255.0.0" << false << true;
    QTest::newRow("null masks") << "" << "10.9.8.7" << "" << true << true;
}

void TestDevNetworkInterface::reachability()
{
    QFETCH(QString, hostNetmask);
    QFETCH(QString, deviceIp);
    QFETCH(QString, deviceNetmask);
    QFETCH(bool, deviceInHostSubnet);
    QFETCH(bool, hostInDeviceSubnet);

    DevNetworkInterface iface = module();
    iface.setHostNetmask(QHostAddress(hostNetmask));
    iface.setDeviceIp(QHostAddress(deviceIp));
    iface.setNetmask(QHostAddress(deviceNetmask));
    // These three differ from the baseline defaults, so the checks below fail if
    // reachabilityInfo() does not carry them over.
    iface.setDhcp(true);
    iface.setRoutingMode(2);
    iface.setTransportProtocol(1);

    const ReachabilityInfo info = iface.reachabilityInfo();
    QCOMPARE(info.deviceInHostSubnet, deviceInHostSubnet);
    QCOMPARE(info.hostInDeviceSubnet, hostInDeviceSubnet);
    QVERIFY(info.dhcp);
    QCOMPARE(info.routingMode, 2);
    QCOMPARE(info.transportProtocol, 1);
    QCOMPARE(info.deviceIp, QHostAddress(deviceIp));
    QCOMPARE(info.hostIp, iface.hostIp());
    QCOMPARE(info.remoteIp, iface.remoteIp());
}

void TestDevNetworkInterface::addressObtainedOverride_data()
{
    QTest::addColumn<bool>("obtained");
    QTest::addColumn<std::optional<bool>>("override");
    QTest::addColumn<bool>("result");

    QTest::newRow("no override, obtained") << true << std::optional<bool>() << true;
    QTest::newRow("no override, not obtained") << false << std::optional<bool>() << false;
    // An override can only raise the flag: the result equals obtained || override.value_or(false),
    // so false does not take back an address already obtained.
    QTest::newRow("false override keeps obtained") << true << std::optional<bool>(false) << true;
    QTest::newRow("false override, not obtained") << false << std::optional<bool>(false) << false;
    QTest::newRow("true override") << false << std::optional<bool>(true) << true;
}

void TestDevNetworkInterface::addressObtainedOverride()
{
    QFETCH(bool, obtained);
    QFETCH(std::optional<bool>, override);
    QFETCH(bool, result);
    DevNetworkInterface iface = module();
    iface.setAddressObtained(obtained);
    iface.setAddressObtainedOverride(override);
    QCOMPARE(iface.reachabilityInfo().addressObtained, result);
}

void TestDevNetworkInterface::connectionInfo_data()
{
    QTest::addColumn<int>("routingMode");
    QTest::newRow("server") << 0;
    QTest::newRow("client") << 1;
    QTest::newRow("server/client") << 2;
}

void TestDevNetworkInterface::connectionInfo()
{
    QFETCH(int, routingMode);
    DevNetworkInterface iface = module();
    iface.setRoutingMode(routingMode);

    const ConnectionInfo info = Common::Communication::connectionInfoFromInterface(iface);
    QVERIFY(info.hasLan());
    QVERIFY(!info.hasSerial());
    // The PC takes the role opposite to the module's. A module in server mode (0) makes the PC a
    // client, which needs the device address; for modes 1 and 2 the PC listens, and the info holds
    // its own address, the port and the module's MAC.
    QCOMPARE(info.lan().isClient(), routingMode == 0);
    if (routingMode == 0) {
        QCOMPARE(info.lan().client().deviceIp, QHostAddress("192.168.1.20"));
        QCOMPARE(info.lan().client().hostIp, QHostAddress("192.168.1.5"));
        QCOMPARE(info.lan().client().port, 1001);
    } else {
        QCOMPARE(info.lan().server().hostIp, QHostAddress("192.168.1.5"));
        QCOMPARE(info.lan().server().port, 1001);
        QCOMPARE(info.lan().server().mac, quint64(0x0012AB34CD56ULL));
    }
}

void TestDevNetworkInterface::addressPort()
{
    AddressPort ap;
    QVERIFY(!ap.isValid());
    ap.set(QHostAddress("127.0.0.3"), 1001);
    QVERIFY(ap.isValid());
    QCOMPARE(ap.address(), QHostAddress("127.0.0.3"));
    // A null address is stored together with its port. Port 2002 alone does not make the pair
    // valid, and the old address must not linger.
    ap.set(QHostAddress(), 2002);
    QVERIFY(!ap.isValid());
    QCOMPARE(ap.port(), quint16(2002));
    QVERIFY(ap.address().isNull());
}

void TestDevNetworkInterface::dump()
{
    DevNetworkInterface iface = module();
    iface.setRoutingMode(1);
    // A default-constructed value is enough: the dump reports that the optional part is present,
    // whatever its flags say.
    iface.setTibboSpecificInfo(TibboSpecificInfo{});
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    iface.dump();
    // Restored before the first check, because a failing check returns from the slot and would
    // leave the capturing handler in place.
    qInstallMessageHandler(previous);

    QCOMPARE(captured.size(), 1);
    const QString text = captured.first();
    QVERIFY(text.startsWith("DevNetworkInterface dump:"));
    // The MAC is printed in decimal: 0x12AB34CD56 is 18 * 2^32 + 2872364374 = 80181775702.
    const QStringList inOrder{"m_dhcp false", "m_addressObtained false",
                              "routingModeStr(m_routingMode) \"client\"",
                              "transportProtocolStr(m_transportProtocol) \"TCP\"",
                              "m_udpPort 65535", "m_port 1001", "m_deviceIp QHostAddress(\"192.168.1.20\")",
                              "m_intmac 80181775702", "has tibbo specific: true"};
    int at = 0;
    for (const QString& item : inOrder) {
        // The search resumes where the last match began, so an item that is present but stands
        // earlier in the dump is reported as missing. This pins the order as well as the content.
        const int found = text.indexOf(item, at);
        QVERIFY2(found >= 0, qPrintable(item));
        at = found;
    }
    // No baud rate was set on this record, and the dump has to leave the field out altogether.
    QVERIFY(!text.contains("m_baudRate"));
}

// Installing a translator needs an application object, but no test here opens a window, so a
// QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestDevNetworkInterface)
#include "tst_devnetworkinterface.moc"
