/*
 * Checks the Tibbo command datagrams in both directions: commands turned into bytes, reply bytes
 * turned into a status and a value, and MAC addresses turned into numbers and back. Each _data
 * slot fills a table, and Qt Test then runs the slot of the same name once per row. A reply is
 * parsed together with the command it answers, because the same bytes mean different things after
 * a get, an echo or a set. Bad input has fixed results as well: a fallback value, an empty
 * datagram or an invalid QVariant.
 */
#include "common/modules/TibboUtils.h"

#include <QHostAddress>
#include <QSerialPort>
#include <QtTest>

namespace TU = Common::Communication::TibboUtils;

// Lets addColumn and QFETCH carry a CommandInfo. The macro specialises a Qt template, so it stands
// outside the namespaces and before the first column of this type.
Q_DECLARE_METATYPE(Common::Communication::TibboUtils::CommandInfo)

namespace {

quint32 ipv4(const char* text)
{
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

// A default-constructed QVariant is invalid, which parseGetReply() takes as "no value expected".
// QVariant(0) is different: it expects a valid zero.
const QVariant kNoValue;

} // namespace

class TestTibboUtils : public QObject
{
    Q_OBJECT

private slots:
    void serialize_data();
    void serialize();
    void parseGetReply_data();
    void parseGetReply();
    void repliesToOtherCommandsCarryOnlyTheStatus_data();
    void repliesToOtherCommandsCarryOnlyTheStatus();
    void echoReply_data();
    void echoReply();
    void dottedMac_data();
    void dottedMac();
};

void TestTibboUtils::serialize_data()
{
    QTest::addColumn<TU::CommandInfo>("command");
    QTest::addColumn<QByteArray>("datagram");

    // Each byte is written in decimal, highest first: 0x0A is 10 and 0x0F is 15, hence
    // 10.11.12.13.14.15.
    const quint64 mac = 0x0A0B0C0D0E0FULL;
    QTest::newRow("echo") << TU::echoCommand() << QByteArray("X");
    QTest::newRow("select") << TU::selectCommand(mac) << QByteArray("W10.11.12.13.14.15");
    QTest::newRow("select drops bits above 48")
        << TU::selectCommand(0xABCD000000000000ULL | mac) << QByteArray("W10.11.12.13.14.15");
    QTest::newRow("reboot") << TU::rebootCommand() << QByteArray("E");
    QTest::newRow("login has no argument") << TU::loginCommand() << QByteArray("L");
    QTest::newRow("logout") << TU::logoutCommand() << QByteArray("O");
    QTest::newRow("get IP") << TU::getCommand(TU::IP) << QByteArray("GIP");
    QTest::newRow("get of unknown setting") << TU::getCommand(15) << QByteArray("G");
    QTest::newRow("set port") << TU::setCommand(TU::PN, 1001) << QByteArray("SPN1001");
    // 70000 does not fit the 16 bits of a port. The expected 0 shows that it is replaced and not
    // wrapped, which would give 70000 - 65536 = 4464.
    QTest::newRow("set port out of range") << TU::setCommand(TU::PN, 70000) << QByteArray("SPN0");
    QTest::newRow("set address") << TU::setCommand(TU::IP, ipv4("10.0.0.5")) << QByteArray("SIP10.0.0.5");
    // Text that does not convert to a number counts as address 0.
    QTest::newRow("set address not a number")
        << TU::setCommand(TU::GI, QStringLiteral("gateway")) << QByteArray("SGI0.0.0.0");
    QTest::newRow("set DHCP") << TU::setCommand(TU::DH, true) << QByteArray("SDH1");
    QTest::newRow("set flag off") << TU::setCommand(TU::RC, false) << QByteArray("SRC0");
    // A baud rate goes out as its index in a list: 28800 is at 11 and, further down, 115200 is at
    // 7. A rate outside the list gives -1, which is written as it is.
    QTest::newRow("set baud in list") << TU::setCommand(TU::BR, 28800) << QByteArray("SBR11");
    QTest::newRow("set baud not in list") << TU::setCommand(TU::BR, 14400) << QByteArray("SBR-1");
    // The parity codes in the datagram are not the QSerialPort values: mark is 5 in Qt and 3 here,
    // odd is 3 in Qt and 2 here, space is 4 in both. Casting the enum straight to a number would
    // set the wrong parity.
    QTest::newRow("set parity mark")
        << TU::setCommand(TU::PR, QVariant::fromValue(QSerialPort::MarkParity)) << QByteArray("SPR3");
    QTest::newRow("set parity space")
        << TU::setCommand(TU::PR, QVariant::fromValue(QSerialPort::SpaceParity)) << QByteArray("SPR4");
    QTest::newRow("set parity odd")
        << TU::setCommand(TU::PR, QVariant::fromValue(QSerialPort::OddParity)) << QByteArray("SPR2");
    QTest::newRow("set parity unknown") << TU::setCommand(TU::PR, 17) << QByteArray("SPR0");
    QTest::newRow("set routing server/client")
        << TU::setCommand(TU::RM, QVariant::fromValue(TU::ServerClient)) << QByteArray("SRM2");
    QTest::newRow("set routing out of range") << TU::setCommand(TU::RM, 7) << QByteArray("SRM0");
    QTest::newRow("set transport UDP")
        << TU::setCommand(TU::TP, QVariant::fromValue(TU::Udp)) << QByteArray("STP0");
    QTest::newRow("set transport TCP")
        << TU::setCommand(TU::TP, QVariant::fromValue(TU::Tcp)) << QByteArray("STP1");
    // An invalid QVariant falls back to 1, the code for TCP, although a plain conversion to a
    // number would give 0 and so select UDP.
    QTest::newRow("set transport unreadable") << TU::setCommand(TU::TP, QVariant()) << QByteArray("STP1");
    QTest::newRow("volatile baud")
        << TU::volatileSetCommand(TU::BR, 115200) << QByteArray("PBR7");
    QTest::newRow("volatile parity")
        << TU::volatileSetCommand(TU::PR, QVariant::fromValue(QSerialPort::EvenParity))
        << QByteArray("PPR1");
    // Baud and parity have a volatile form, but this setting yields an empty datagram, so a caller
    // has to be ready for no bytes.
    QTest::newRow("volatile other setting") << TU::volatileSetCommand(TU::RC, true) << QByteArray();
    // Built directly to get a kind that is not known. The setting is a valid one, so the kind
    // alone leads to the empty result.
    QTest::newRow("unknown kind") << TU::CommandInfo(8, TU::IP, 1) << QByteArray();
}

void TestTibboUtils::serialize()
{
    QFETCH(TU::CommandInfo, command);
    QFETCH(QByteArray, datagram);
    QCOMPARE(TU::serialize(command), datagram);
}

// The first letter of a reply gives the status: A is 1, D is 2, R is 3, C is 4 and F is 5. Another
// letter or an empty datagram gives 0.
void TestTibboUtils::parseGetReply_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<QVariant>("value");  // compared as a number; invalid: no value

    QTest::newRow("BR index") << int(TU::BR) << QByteArray("A6") << 1 << QVariant(57600);
    QTest::newRow("BR last index") << int(TU::BR) << QByteArray("A11") << 1 << QVariant(28800);
    // A number outside the list, above or below, reads as a valid 0, whereas text that is no
    // number gives no value at all.
    QTest::newRow("BR index past the list") << int(TU::BR) << QByteArray("A12") << 1 << QVariant(0);
    QTest::newRow("BR negative index") << int(TU::BR) << QByteArray("A-1") << 1 << QVariant(0);
    QTest::newRow("BR not a number") << int(TU::BR) << QByteArray("Ax") << 1 << kNoValue;
    QTest::newRow("BR empty") << int(TU::BR) << QByteArray("A") << 1 << kNoValue;
    // The expected numbers are QSerialPort values, so code 3 becomes 5 for mark and code 1 becomes
    // 2 for even. An unknown code becomes a valid -1.
    QTest::newRow("PR mark") << int(TU::PR) << QByteArray("A3") << 1 << QVariant(5);
    QTest::newRow("PR space") << int(TU::PR) << QByteArray("A4") << 1 << QVariant(4);
    QTest::newRow("PR even") << int(TU::PR) << QByteArray("A1") << 1 << QVariant(2);
    QTest::newRow("PR unknown") << int(TU::PR) << QByteArray("A9") << 1 << QVariant(-1);
    // Here an empty value and a digit other than 0 and 1 both give no value, while the IB row
    // below reads an empty value as off.
    QTest::newRow("DH without value") << int(TU::DH) << QByteArray("A") << 1 << kNoValue;
    QTest::newRow("DH on") << int(TU::DH) << QByteArray("A1") << 1 << QVariant(1);
    QTest::newRow("DH off") << int(TU::DH) << QByteArray("A0") << 1 << QVariant(0);
    QTest::newRow("DH other") << int(TU::DH) << QByteArray("A7") << 1 << kNoValue;
    QTest::newRow("RC on") << int(TU::RC) << QByteArray("A1") << 1 << QVariant(1);
    QTest::newRow("IB empty reads off") << int(TU::IB) << QByteArray("A") << 1 << QVariant(0);
    QTest::newRow("RM server/client") << int(TU::RM) << QByteArray("A2") << 1 << QVariant(2);
    // The length counts as well: 10 is refused as a whole rather than read by its first character
    // as 1.
    QTest::newRow("RM two characters") << int(TU::RM) << QByteArray("A10") << 1 << kNoValue;
    QTest::newRow("TP 0 is UDP") << int(TU::TP) << QByteArray("A0") << 1 << QVariant(int(TU::Udp));
    QTest::newRow("TP 1 is TCP") << int(TU::TP) << QByteArray("A1") << 1 << QVariant(int(TU::Tcp));
    QTest::newRow("TP two characters") << int(TU::TP) << QByteArray("A11") << 1 << kNoValue;
    QTest::newRow("IP") << int(TU::IP) << QByteArray("A10.1.2.3") << 1 << QVariant(ipv4("10.1.2.3"));
    QTest::newRow("NM unparsable") << int(TU::NM) << QByteArray("Amask") << 1 << kNoValue;
    QTest::newRow("PN") << int(TU::PN) << QByteArray("A1001") << 1 << QVariant(1001);
    // The reading side drops a port above 65535, whereas serialize() writes 0 for the same number.
    QTest::newRow("DP too large") << int(TU::DP) << QByteArray("A70000") << 1 << kNoValue;
    QTest::newRow("unknown setting") << 15 << QByteArray("A1") << 1 << kNoValue;
    QTest::newRow("status D") << int(TU::IP) << QByteArray("D") << 2 << kNoValue;
    // The digits are well formed, yet no value is expected because the status is not 1.
    QTest::newRow("status R") << int(TU::PN) << QByteArray("R1001") << 3 << kNoValue;
    QTest::newRow("status C") << int(TU::PN) << QByteArray("C") << 4 << kNoValue;
    QTest::newRow("status F") << int(TU::PN) << QByteArray("F") << 5 << kNoValue;
    QTest::newRow("unknown letter") << int(TU::PN) << QByteArray("Z1001") << 0 << kNoValue;
    QTest::newRow("empty datagram") << int(TU::PN) << QByteArray() << 0 << kNoValue;
}

void TestTibboUtils::parseGetReply()
{
    QFETCH(int, setting);
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    QFETCH(QVariant, value);

    const TU::ResponseParsingResult result = TU::parseResponse(reply, TU::getCommand(setting));
    QCOMPARE(result.status(), status);
    QCOMPARE(result.isOk(), status == 1);
    // Validity is compared first, because toLongLong() of an invalid QVariant returns 0 and would
    // pass for a real zero.
    QCOMPARE(result.value().isValid(), value.isValid());
    if (value.isValid())
        QCOMPARE(result.value().toLongLong(), value.toLongLong());
}

// What follows the status letter is ignored for these commands: the "set" row expects nothing from
// A1, although the same bytes answering a get of that setting would give a number.
void TestTibboUtils::repliesToOtherCommandsCarryOnlyTheStatus_data()
{
    QTest::addColumn<TU::CommandInfo>("command");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");

    QTest::newRow("select") << TU::selectCommand(1) << QByteArray("A1.2.3") << 1;
    QTest::newRow("login") << TU::loginCommand() << QByteArray("A") << 1;
    QTest::newRow("logout refused") << TU::logoutCommand() << QByteArray("D") << 2;
    QTest::newRow("set") << TU::setCommand(TU::PN, 1) << QByteArray("A1") << 1;
    QTest::newRow("volatile set") << TU::volatileSetCommand(TU::BR, 9600) << QByteArray("A3") << 1;
}

void TestTibboUtils::repliesToOtherCommandsCarryOnlyTheStatus()
{
    QFETCH(TU::CommandInfo, command);
    QFETCH(QByteArray, reply);
    QFETCH(int, status);

    const TU::ResponseParsingResult result = TU::parseResponse(reply, command);
    QCOMPARE(result.status(), status);
    QVERIFY(!result.value().isValid());
}

// A reply is split at the slashes into MAC, port, a code field, a flag field and two texts, and
// needs at least these six fields.
void TestTibboUtils::echoReply_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<quint64>("mac");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("addressCode");
    QTest::addColumn<int>("stateCode");
    QTest::addColumn<bool>("flagE");
    QTest::addColumn<bool>("flagS");
    QTest::addColumn<bool>("usable");

    QTest::newRow("address obtained")
        << QByteArray("A10.11.12.13.14.15/1001/NS-I-/ES/first/second")
        << true << quint64(0x0A0B0C0D0E0FULL) << 1001 << 1 << 1 << true << true << true;
    // The field *U*M* yields 2 for both codes, the x in place of E leaves that flag off, and the
    // seventh field c is dropped.
    QTest::newRow("manual address, extra fields ignored")
        << QByteArray("A0.0.0.0.1.2/80/*U*M*/xS/a/b/c") << true << quint64(0x0102) << 80 << 2 << 2
        << false << true << false;
    // Short fields are not read in part: TSTI has four characters instead of five and gives 0 for
    // both codes, and a lone E sets neither flag. The port x reads as 0, yet the reply as a whole
    // is accepted.
    QTest::newRow("short code and flag fields")
        << QByteArray("A0.0.0.0.0.9/x/TSTI/E/a/b") << true << quint64(9) << 0 << 0 << 0 << false
        << false << true;
    QTest::newRow("five fields") << QByteArray("A10.11.12.13.14.15/1001/NS-I-/ES/first")
                                 << false << quint64(0) << 0 << 0 << 0 << false << false << false;
    // A MAC that does not read refuses the reply rather than name another module.
    QTest::newRow("MAC byte above 255") << QByteArray("A0.1.2.3.4.300/1001/NS-I-/ES/a/b")
                                        << false << quint64(0) << 0 << 0 << 0 << false << false
                                        << false;
    QTest::newRow("MAC with five bytes") << QByteArray("A0.1.2.3.4/1001/NS-I-/ES/a/b") << false
                                         << quint64(0) << 0 << 0 << 0 << false << false << false;
    QTest::newRow("MAC not decimal") << QByteArray("A0.1.2.3.4.x5/1001/NS-I-/ES/a/b") << false
                                     << quint64(0) << 0 << 0 << 0 << false << false << false;
    QTest::newRow("empty MAC") << QByteArray("A/1001/NS-I-/ES/a/b") << false << quint64(0) << 0
                               << 0 << 0 << false << false << false;
}

void TestTibboUtils::echoReply()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, parsed);
    QFETCH(quint64, mac);
    QFETCH(int, port);
    QFETCH(int, addressCode);
    QFETCH(int, stateCode);
    QFETCH(bool, flagE);
    QFETCH(bool, flagS);
    QFETCH(bool, usable);

    const TU::ResponseParsingResult result = TU::parseResponse(datagram, TU::echoCommand());
    // The status comes from the leading A, so it is 1 even in rows whose fields are refused.
    QCOMPARE(result.status(), 1);
    QCOMPARE(result.value().isValid(), parsed);
    const TU::EchoSummary summary = TU::parseEchoReply(datagram);
    QCOMPARE(summary.usable, usable);
    QCOMPARE(summary.addressObtained, addressCode == 1);
    QCOMPARE(summary.mac, mac);
    // A refused reply leaves no EchoResponse to look into, and at(5) further down would be out of
    // range for the row with five fields.
    if (!parsed) {
        QVERIFY(summary.macText.isEmpty());
        return;
    }
    QCOMPARE(summary.macText, TU::macToDottedText(mac));

    const auto echo = result.value().value<TU::EchoResponse>();
    QCOMPARE(echo.mac, mac);
    QCOMPARE(int(echo.port), port);
    QCOMPARE(echo.addressCode, addressCode);
    QCOMPARE(echo.stateCode, stateCode);
    QCOMPARE(echo.flagE, flagE);
    QCOMPARE(echo.flagS, flagS);
    // The texts are at index 4 and 5, since the status letter shares field 0 with the MAC.
    QCOMPARE(echo.firstText, datagram.split('/').at(4));
    QCOMPARE(echo.secondText, datagram.split('/').at(5));
}

// Bad text is expected as 0, so that number doubles as the sign of failure. Good text has exactly
// six parts, each a number up to 255.
void TestTibboUtils::dottedMac_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<quint64>("mac");

    QTest::newRow("six bytes") << QByteArray("10.11.12.13.14.15") << quint64(0x0A0B0C0D0E0FULL);
    QTest::newRow("highest") << QByteArray("255.255.255.255.255.255") << quint64(0xFFFFFFFFFFFFULL);
    QTest::newRow("five parts") << QByteArray("1.2.3.4.5") << quint64(0);
    QTest::newRow("seven parts") << QByteArray("1.2.3.4.5.6.7") << quint64(0);
    QTest::newRow("not a number") << QByteArray("1.2.3.4.5.x") << quint64(0);
    QTest::newRow("empty part") << QByteArray("1.2..4.5.6") << quint64(0);
    QTest::newRow("byte above 255") << QByteArray("0.1.2.3.4.300") << quint64(0);
    QTest::newRow("empty") << QByteArray() << quint64(0);
}

void TestTibboUtils::dottedMac()
{
    QFETCH(QByteArray, text);
    QFETCH(quint64, mac);
    QCOMPARE(TU::macFromDottedText(text), mac);
    // The way back is left out for 0, as the bad text that led to it cannot be restored from the
    // number.
    if (mac != 0)
        QCOMPARE(TU::macToDottedText(mac), text);
}

QTEST_GUILESS_MAIN(TestTibboUtils)
#include "tst_tibboutils.moc"
