/*
 * Pins down the record that names a connection: serial, LAN as client, LAN as server, or none.
 * Small helpers build one of each kind, and the tests then check its defaults, its display text,
 * which fields count in a comparison and how port names are stored. Two tests leave the plain
 * values behind: one opens a pseudo-terminal by its stored name, the other loads the Polish
 * translation. The first of these needs a Unix system for openpty.
 */
#include "common/communication/records/ConnectionInfo.h"
#include "tests/support/TimeFactor.h"

#include <QSerialPort>
#include <QTranslator>
#include <QtTest>

#include <pty.h>
#include <unistd.h>

using Common::Communication::ConnectionInfo;
using Common::Communication::LanClientInfo;
using Common::Communication::LanConnectionInfo;
using Common::Communication::LanServerInfo;
using Common::Communication::SerialConnectionInfo;

namespace {

ConnectionInfo serial(const QString& port, int baud = 9600, const QString& label = QString())
{
    return ConnectionInfo(SerialConnectionInfo(port, baud, label));
}

ConnectionInfo client(const QString& deviceIp, int port, const QString& hostIp = QString())
{
    return ConnectionInfo(LanConnectionInfo(
        LanClientInfo{QHostAddress(deviceIp), QHostAddress(hostIp), port}));
}

ConnectionInfo server(const QString& hostIp, int port, quint64 mac)
{
    return ConnectionInfo(LanConnectionInfo(LanServerInfo{QHostAddress(hostIp), port, mac}));
}

} // namespace

class TestConnectionInfo : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void text_data();
    void text();
    void equality_data();
    void equality();
    void lanRecordOfOtherModeIsIgnored();
    void portNameNormalForm_data();
    void portNameNormalForm();
    void normalisedNameOpensTheSamePort();
    void textsAreTranslated();
};

void TestConnectionInfo::defaults()
{
    const ConnectionInfo empty;
    QVERIFY(empty.isEmpty());
    QVERIFY(!empty.hasSerial());
    QVERIFY(!empty.hasLan());
    // Asking for the serial part of a record that has none is allowed and gives the default
    // record, not an error.
    QCOMPARE(empty.serial().baudRate(), 9600);
    QVERIFY(empty.lan().isClient());

    const ConnectionInfo s = serial("COM3");
    QVERIFY(s.hasSerial() && !s.hasLan() && !s.isEmpty());

    const ConnectionInfo l = server("127.0.0.2", 1001, 7);
    QVERIFY(l.hasLan() && !l.hasSerial() && !l.isEmpty());
    QVERIFY(!l.lan().isClient());
    // The unused record of the other mode keeps its defaults.
    QVERIFY(l.lan().client().deviceIp.isNull());
    QCOMPARE(l.lan().client().port, 0);
    QCOMPARE(l.serial().baudRate(), 9600);
}

void TestConnectionInfo::text_data()
{
    QTest::addColumn<ConnectionInfo>("info");
    QTest::addColumn<QString>("text");

    // The label comes before the baud rate, and without a label only the rate is left in the
    // brackets.
    QTest::newRow("serial") << serial("COM3", 9600, "USB") << "COM3 (USB,9600)";
    QTest::newRow("serial, no label") << serial("/dev/ttyUSB0", 115200) << "ttyUSB0 (115200)";
    QTest::newRow("LAN client") << client("127.0.0.5", 1001, "127.0.0.1") << "LAN (127.0.0.5,1001)";
    // A null address prints as nothing, but the comma stays.
    QTest::newRow("LAN client, null device") << client(QString(), 1001) << "LAN (,1001)";
    // The MAC is part of the server record but not of its text, so two servers that differ only in
    // MAC read the same.
    QTest::newRow("LAN server") << server("127.0.0.2", 1002, 0x001A2B3C4D5E)
                                << "LAN Server (127.0.0.2,1002)";
    QTest::newRow("empty") << ConnectionInfo() << "No interface";
}

void TestConnectionInfo::text()
{
    QFETCH(ConnectionInfo, info);
    QFETCH(QString, text);
    QCOMPARE(info.toString(), text);
}

void TestConnectionInfo::equality_data()
{
    QTest::addColumn<ConnectionInfo>("a");
    QTest::addColumn<ConnectionInfo>("b");
    QTest::addColumn<bool>("equal");

    // Equality isn't reflexive here: an empty record matches nothing, not even another empty one.
    // Code that searches with == can't find an empty record and should ask isEmpty().
    QTest::newRow("empty vs empty") << ConnectionInfo() << ConnectionInfo() << false;
    QTest::newRow("empty vs serial") << ConnectionInfo() << serial("COM1") << false;
    // The label is only for display, so the same port and rate under another label is still the
    // same connection.
    QTest::newRow("serial, label differs")
        << serial("COM3", 9600, "USB") << serial("COM3", 9600, "RS-232") << true;
    QTest::newRow("serial, baud differs") << serial("COM3", 9600) << serial("COM3", 19200) << false;
    QTest::newRow("serial, port differs") << serial("COM3") << serial("COM4") << false;
    // Both names are stored as "pts/3", so the comparison needs no path handling of its own.
    QTest::newRow("serial, full path vs port name")
        << serial("/dev/pts/3") << serial("pts/3") << true;
    QTest::newRow("serial vs LAN") << serial("COM3") << client("127.0.0.5", 1001) << false;
    QTest::newRow("client, same")
        << client("127.0.0.5", 1001, "127.0.0.1") << client("127.0.0.5", 1001, "127.0.0.1") << true;
    // The host address counts as well: the same device reached from another local address is
    // another connection.
    QTest::newRow("client, host differs")
        << client("127.0.0.5", 1001, "127.0.0.1") << client("127.0.0.5", 1001, "127.0.0.9") << false;
    QTest::newRow("client, port differs")
        << client("127.0.0.5", 1001) << client("127.0.0.5", 1002) << false;
    QTest::newRow("client, device differs")
        << client("127.0.0.5", 1001) << client("127.0.0.6", 1001) << false;
    QTest::newRow("server, same") << server("127.0.0.2", 1001, 5) << server("127.0.0.2", 1001, 5)
                                  << true;
    QTest::newRow("server, mac differs")
        << server("127.0.0.2", 1001, 5) << server("127.0.0.2", 1001, 6) << false;
    QTest::newRow("server, host differs")
        << server("127.0.0.2", 1001, 5) << server("127.0.0.3", 1001, 5) << false;
    // Address and port agree and the MAC is 0, so only the mode can tell these two apart.
    QTest::newRow("client vs server, same address and port")
        << client("127.0.0.2", 1001) << server("127.0.0.2", 1001, 0) << false;
}

void TestConnectionInfo::equality()
{
    QFETCH(ConnectionInfo, a);
    QFETCH(ConnectionInfo, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    // Both orders are tried so that a rule looking at one side only, such as a check of the left
    // record's mode, shows up.
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
}

void TestConnectionInfo::lanRecordOfOtherModeIsIgnored()
{
    // Records built by hand whose unused parts differ still compare by the
    // part their mode uses.
    LanConnectionInfo a(LanClientInfo{QHostAddress("127.0.0.5"), QHostAddress(), 1001});
    LanConnectionInfo b = a;
    QCOMPARE(a, b);
    QVERIFY(a.server() == LanServerInfo{});

    const LanServerInfo s1{QHostAddress("127.0.0.2"), 1001, 1};
    const LanServerInfo s2{QHostAddress("127.0.0.2"), 1001, 1};
    QCOMPARE(LanConnectionInfo(s1), LanConnectionInfo(s2));
    QVERIFY(LanConnectionInfo(s1).client() == LanClientInfo{});
}

void TestConnectionInfo::portNameNormalForm_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");

    // Only the "/dev/" prefix goes, not every directory. Cut down to "3", the name would no longer
    // lead to the port.
    QTest::newRow("pty path") << "/dev/pts/3" << "pts/3";
    QTest::newRow("pty name") << "pts/3" << "pts/3";
    QTest::newRow("usb path") << "/dev/ttyUSB0" << "ttyUSB0";
    QTest::newRow("usb name") << "ttyUSB0" << "ttyUSB0";
    QTest::newRow("windows name") << "COM5" << "COM5";
    // With the escapes resolved this is \\.\COM5, the Windows device form of the name.
    QTest::newRow("windows device path") << "\\\\.\\COM5" << "COM5";
    QTest::newRow("windows device path, slashes") << "//./COM12" << "COM12";
    // Kept whole, because the directory would be lost otherwise and the port couldn't be opened by
    // its stored name.
    QTest::newRow("path outside /dev") << "/tmp/ttyV0" << "/tmp/ttyV0";
    QTest::newRow("empty") << QString() << QString();
}

void TestConnectionInfo::portNameNormalForm()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);

    QCOMPARE(SerialConnectionInfo::normalizedPortName(given), stored);
    QCOMPARE(SerialConnectionInfo(given).portName(), stored);
    // The setter has to normalise just like the constructor, or two records of one port could
    // differ by how they were filled.
    SerialConnectionInfo viaSetter;
    viaSetter.setPortName(given);
    QCOMPARE(viaSetter.portName(), stored);

    // A record built from what the port object reports matches one built
    // from the name the user gave.
    if (!given.startsWith('\\') && !given.startsWith("//")) {
        // The empty name takes this path too. A record made from a serial part without a port name
        // must equal its twin, unlike two records with no connection at all.
        QSerialPort port;
        port.setPortName(given);
        QCOMPARE(serial(port.portName()), serial(given));
    }
}

void TestConnectionInfo::normalisedNameOpensTheSamePort()
{
    int master = -1;
    int slave = -1;
    char slaveName[128] = {};
    // Opens a connected pair of terminal ends and writes the path of the slave end into slaveName.
    // The null arguments leave the terminal settings and window size at their defaults.
    QVERIFY(::openpty(&master, &slave, slaveName, nullptr, nullptr) == 0);
    const QString path = QString::fromLocal8Bit(slaveName);
    QVERIFY(path.startsWith("/dev/"));

    const SerialConnectionInfo info(path);
    QVERIFY(!info.portName().startsWith("/dev/"));

    QSerialPort port;
    // QSerialPort looks for a name without a leading slash under /dev, which is what makes the
    // shortened name usable.
    port.setPortName(info.portName());
    const bool opened = port.open(QIODevice::ReadWrite);
    QVERIFY2(opened, qPrintable(port.errorString()));
    QCOMPARE(port.write("ping"), qint64(4));
    // write() only fills the port's buffer, and no event loop runs here to empty it. Without this
    // wait the read on the master end would block for good.
    QVERIFY(port.waitForBytesWritten(TestSupport::scaledMs(1000)));
    char buffer[8] = {};
    QCOMPARE(::read(master, buffer, 4), ssize_t(4));
    QCOMPARE(QByteArray(buffer, 4), QByteArray("ping"));
    port.close();
    ::close(slave);
    ::close(master);
}

void TestConnectionInfo::textsAreTranslated()
{
    QTranslator polish;
    QVERIFY(polish.load(":/i18n/commonlib_polish.qm"));
    // The texts are made while the translator is installed and compared after its removal, so a
    // failed comparison can't leave Polish texts to later code.
    QCoreApplication::installTranslator(&polish);
    const QString none = ConnectionInfo().toString();
    const QString lanServer = server("127.0.0.2", 1002, 1).toString();
    const QString lanClient = client("127.0.0.5", 1001).toString();
    QCoreApplication::removeTranslator(&polish);

    QCOMPARE(none, QString("Brak interfejsu"));
    QCOMPARE(lanServer, QString("Serwer LAN (127.0.0.2,1002)"));
    QCOMPARE(lanClient, QString("LAN (127.0.0.5,1001)"));
    // Back in English, which shows that the text is looked up on each call and not kept from the
    // first one.
    QCOMPARE(ConnectionInfo().toString(), QString("No interface"));
}

QTEST_GUILESS_MAIN(TestConnectionInfo)
#include "tst_connectioninfo.moc"
