/*
 * Checks the text protocol spoken with an ESP module, with no socket involved: commands become
 * datagrams, and replies become values. The serialisation table pairs a CommandInfo, built by the
 * command helpers, with the exact bytes expected. Replies take two routes: parseResponse picks the
 * form by command id and ends in a plain OK or in a Config, while parseStatusResponse fills its
 * own structure. The odd rows fix what happens with missing parameters, unknown ids and malformed
 * fields, where the code must give defaults or a failed result.
 */
#include "common/modules/EspUtils.h"

#include <QtTest>

namespace EU = Common::Communication::EspUtils;

// addColumn and QFETCH carry values inside QVariant, which needs this declaration. It has to stand
// at global scope and ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(Common::Communication::EspUtils::CommandInfo)

namespace {

// Used for commands without a parameter and for a ready QVariant: at an equal match the compiler
// prefers this plain function to the template below, so a QVariant is passed on as it is.
EU::CommandInfo command(int id, const QVariant& param = {})
{
    return EU::CommandInfo(id, param);
}

// Takes the parameter structures, which have no conversion to QVariant of their own and so must be
// wrapped by fromValue.
template <typename T>
EU::CommandInfo command(int id, const T& param)
{
    return EU::CommandInfo(id, QVariant::fromValue(param));
}

} // namespace

class TestEspUtils : public QObject
{
    Q_OBJECT

private slots:
    void serialize_data();
    void serialize();
    void okReplies_data();
    void okReplies();
    void configReply();
    void configReplyFieldCount_data();
    void configReplyFieldCount();
    void configReplyOddFields();
    void statusReply_data();
    void statusReply();
};

void TestEspUtils::serialize_data()
{
    QTest::addColumn<EU::CommandInfo>("command");
    QTest::addColumn<QByteArray>("datagram");

    // The MAC sits in the low 48 bits, highest byte first, so 0x0012AB34CD56 is written
    // 00:12:ab:34:cd:56 with its leading zero byte kept.
    const quint64 mac = 0x0012AB34CD56ULL;
    const QHostAddress ip("10.0.0.7"), gateway("10.0.0.1"), netmask("255.255.255.0");

    QTest::newRow("status") << command(EU::Status) << QByteArray("AT+ASTATUS?\r\n");
    QTest::newRow("select lower case")
        << command(EU::SelectModule, EU::SelectParams{mac, false})
        << QByteArray("AT+ASELECT=00:12:ab:34:cd:56\r\n");
    QTest::newRow("select upper case")
        << command(EU::SelectModule, EU::SelectParams{mac, true})
        << QByteArray("AT+ASELECT=00:12:AB:34:CD:56\r\n");
    // An int is not a SelectParams, so the parameter falls back to a default one. The command is
    // still sent, with a zero MAC.
    QTest::newRow("select without parameters")
        << command(EU::SelectModule, QVariant(42)) << QByteArray("AT+ASELECT=00:00:00:00:00:00\r\n");
    QTest::newRow("read config") << command(EU::ReadConfig) << QByteArray("AT+ACONFIG?\r\n");
    QTest::newRow("static address")
        << command(EU::StaIpConfigure, EU::StaIpConfig{false, ip, gateway, netmask})
        << QByteArray("AT+ASTAIPCONFIG=1,10.0.0.7,10.0.0.1,255.255.255.0\r\n");
    // The first field is 1 for a static address and 2 for DHCP. The three addresses are sent in
    // both cases.
    QTest::newRow("DHCP")
        << command(EU::StaIpConfigure, EU::StaIpConfig{true, ip, gateway, netmask})
        << QByteArray("AT+ASTAIPCONFIG=2,10.0.0.7,10.0.0.1,255.255.255.0\r\n");
    // Null addresses print as empty text, but their commas stay, so the number of fields does not
    // change.
    QTest::newRow("address config without parameters")
        << command(EU::StaIpConfigure) << QByteArray("AT+ASTAIPCONFIG=1,,,\r\n");
    // The mode numbers differ between the structure and the wire: 0 is sent as 2, while 1 and 2
    // are both sent as 1. The mode 2 row therefore cannot be told from a client by its datagram.
    QTest::newRow("tcp server")
        << command(EU::TcpConfigure, EU::TcpConfig{0, 2001, ip, true})
        << QByteArray("AT+ATCPCONFIG=2,2001,10.0.0.7,1\r\n");
    QTest::newRow("tcp client")
        << command(EU::TcpConfigure, EU::TcpConfig{1, 2001, ip, false})
        << QByteArray("AT+ATCPCONFIG=1,2001,10.0.0.7,0\r\n");
    QTest::newRow("tcp server/client goes as client")
        << command(EU::TcpConfigure, EU::TcpConfig{2, 80, QHostAddress(), true})
        << QByteArray("AT+ATCPCONFIG=1,80,,1\r\n");
    QTest::newRow("tcp start") << command(EU::TcpStart) << QByteArray("AT+ATCPSTART\r\n");
    // An id without a command gives an empty datagram rather than a partial one.
    QTest::newRow("unknown") << command(7) << QByteArray();
    QTest::newRow("zero") << command(0) << QByteArray();
}

void TestEspUtils::serialize()
{
    QFETCH(EU::CommandInfo, command);
    QFETCH(QByteArray, datagram);
    QCOMPARE(EU::serialize(command), datagram);
}

void TestEspUtils::okReplies_data()
{
    QTest::addColumn<int>("commandId");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");

    QTest::newRow("select OK") << int(EU::SelectModule) << QByteArray("OK\r\n") << true;
    QTest::newRow("address config OK") << int(EU::StaIpConfigure) << QByteArray("OK") << true;
    QTest::newRow("tcp config error") << int(EU::TcpConfigure) << QByteArray("ERROR") << false;
    QTest::newRow("tcp start empty") << int(EU::TcpStart) << QByteArray() << false;
    // OK counts only for commands that are answered with it. A status request expects data, so the
    // same text is a failure there, as it is for the unknown id 9.
    QTest::newRow("OK to status") << int(EU::Status) << QByteArray("OK") << false;
    QTest::newRow("OK to unknown") << 9 << QByteArray("OK") << false;
}

void TestEspUtils::okReplies()
{
    QFETCH(int, commandId);
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    const EU::ResponseParsingResult result = EU::parseResponse(reply, commandId);
    QCOMPARE(result.ok, ok);
    // These replies carry no data, so the value stays invalid on success too; callers must go by
    // ok.
    QVERIFY(!result.value.isValid());
}

void TestEspUtils::configReply()
{
    // Whatever follows a NUL byte is not part of the reply.
    const QByteArray reply = QByteArray("2,x,y,2,10.0.0.7,10.0.0.1,255.255.255.0,1,10.0.0.2,2001")
        + QByteArray(1, '\0') + "junk,junk";
    // The comma after the NUL would make eleven fields and have the reply rejected, so the cut
    // must come before the split. Field 1 is the address state, 4 is DHCP, 5 to 7 are the
    // addresses, 8 is the mode, 9 is the remote address and 10 is the port; x and y do not matter.
    const EU::ResponseParsingResult result = EU::parseResponse(reply, EU::ReadConfig);
    QVERIFY(result.ok);
    const auto config = result.value.value<EU::Config>();
    QVERIFY(config.addressObtained);
    QCOMPARE(config.dhcp, std::optional<bool>(true));
    QCOMPARE(config.ip, QHostAddress("10.0.0.7"));
    QCOMPARE(config.gateway, QHostAddress("10.0.0.1"));
    QCOMPARE(config.netmask, QHostAddress("255.255.255.0"));
    QCOMPARE(config.routingMode, 1);
    QCOMPARE(config.remoteIp, QHostAddress("10.0.0.2"));
    QCOMPARE(config.port, quint16(2001));
    // Field 10 fills both ports.
    QCOMPARE(config.remotePort, quint16(2001));
}

void TestEspUtils::configReplyFieldCount_data()
{
    QTest::addColumn<QByteArray>("reply");
    // Exactly ten fields are accepted; one less or one more fails the whole reply and leaves no
    // value behind.
    QTest::newRow("nine fields") << QByteArray("2,,,2,10.0.0.7,10.0.0.1,255.0.0.0,1,10.0.0.2");
    QTest::newRow("eleven fields") << QByteArray("2,,,2,10.0.0.7,10.0.0.1,255.0.0.0,1,10.0.0.2,1,1");
    QTest::newRow("empty") << QByteArray();
}

void TestEspUtils::configReplyFieldCount()
{
    QFETCH(QByteArray, reply);
    const EU::ResponseParsingResult result = EU::parseConfig(reply);
    QVERIFY(!result.ok);
    QVERIFY(!result.value.isValid());
}

void TestEspUtils::configReplyOddFields()
{
    // Ten fields are enough for ok, even when their content is unusable. Unreadable addresses
    // become null, the port becomes 0, and an empty fourth field leaves dhcp unset, which is not
    // the same as false. Mode 2 on the wire comes back as 0, the reverse of the serialised server
    // form.
    const EU::ResponseParsingResult result = EU::parseConfig("3,,,,ip,,x,2,,port");
    QVERIFY(result.ok);
    const auto config = result.value.value<EU::Config>();
    QVERIFY(!config.addressObtained);
    QVERIFY(!config.dhcp.has_value());
    QVERIFY(config.ip.isNull());
    QVERIFY(config.netmask.isNull());
    QCOMPARE(config.routingMode, 0);
    QCOMPARE(config.port, quint16(0));
}

void TestEspUtils::statusReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("macText");
    QTest::addColumn<quint64>("mac");
    QTest::addColumn<bool>("addressObtained");

    // In a status reply 3 means that the address was obtained and 2 that it was not, while in the
    // first field of a configuration reply 2 means obtained and 3 does not. The two codes must not
    // be shared.
    QTest::newRow("obtained") << QByteArray("00:12:ab:34:cd:56,3,x") << QByteArray("00:12:ab:34:cd:56")
                              << quint64(0x0012AB34CD56ULL) << true;
    // Colons, dashes or no separators at all give the same number, and macText keeps the spelling
    // of the reply.
    QTest::newRow("not obtained") << QByteArray("00-12-AB-34-CD-56,2") << QByteArray("00-12-AB-34-CD-56")
                                  << quint64(0x0012AB34CD56ULL) << false;
    QTest::newRow("empty second field") << QByteArray("001122334455,") << QByteArray("001122334455")
                                        << quint64(0x001122334455ULL) << false;
    QTest::newRow("one field") << QByteArray("00:12:ab:34:cd:56") << QByteArray("00:12:ab:34:cd:56")
                               << quint64(0x0012AB34CD56ULL) << false;
    QTest::newRow("empty") << QByteArray() << QByteArray() << quint64(0) << false;
    // The fields are judged separately: an unreadable MAC gives 0 but does not hide the address
    // state after it.
    QTest::newRow("bad MAC") << QByteArray("zz,3") << QByteArray("zz") << quint64(0) << true;
}

void TestEspUtils::statusReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, macText);
    QFETCH(quint64, mac);
    QFETCH(bool, addressObtained);

    const EU::StatusResponse status = EU::parseStatusResponse(reply);
    QCOMPARE(status.macText, macText);
    QCOMPARE(status.mac, mac);
    QCOMPARE(status.addressObtained, addressObtained);
}

QTEST_GUILESS_MAIN(TestEspUtils)
#include "tst_esputils.moc"
