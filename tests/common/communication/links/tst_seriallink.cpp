/*
 * Exercises the CRS232 serial link against a simulated device: device.pty feeds bytes to the link
 * or pulls the plug, and device.sim records what the link sent. A successful open() does not make
 * the link usable at once; it first settles and then announces InterfaceReady through
 * stateChanged, so tests wait for that signal or call openAndWait. Other tests cover failed opens,
 * repeated closes and a lost port. The rest check how the link describes itself and how
 * InterfaceSettings reads and changes its baud rate and parity by number.
 */
#include "common/communication/links/CRS232.h"
#include "common/communication/links/InterfaceSettings.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/TimeFactor.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <cerrno>

#include <memory>

using namespace Common::Communication;
using TestSupport::SimulatedSerialDevice;

// Lets a QVariant carry the enum itself, as the "parity enum" row does with QVariant::fromValue.
Q_DECLARE_METATYPE(QSerialPort::Parity)

class TestSerialLink : public QObject
{
    Q_OBJECT

private slots:
    void opensAfterSettlingAndDropsStaleBytes();
    void writesAndReadsBothWays();
    void closeBeforeSettlingStaysClosed();
    void failedOpenEmitsNothing();
    void closeReportsClosedOnce();
    void unpluggedPortClosesAtOnceWithoutSpinning_data();
    void unpluggedPortClosesAtOnceWithoutSpinning();
    void descriptionAndConnectionInfo_data();
    void descriptionAndConnectionInfo();
    void settingsView_data();
    void settingsView();
    void settingsViewWithoutSerialLink();
};

// Sends one text during the settling time and another after it; only the second may come out of
// readAll().
void TestSerialLink::opensAfterSettlingAndDropsStaleBytes()
{
    // Declared before the link, here and in the other tests, so that the link is destroyed while
    // its device still exists.
    SimulatedSerialDevice device;
    const std::unique_ptr<CRS232> link(device.makeLink(nullptr, 9600, QString(), CRS232::kSettlingTimeMs));
    QSignalSpy states(link.get(), &CInterface::stateChanged);
    QSignalSpy ready(link.get(), &CInterface::readyRead);

    QElapsedTimer clock;
    clock.start();
    QVERIFY(link->open());
    // Still closed while settling; bytes that arrive now are stale.
    QCOMPARE(link->state(), InterfaceClosed);
    // The port is already open at system level, so these bytes do reach it; the link has to
    // discard them before it reports ready.
    QVERIFY(device.pty.write("STALE\r\n"));

    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<InterfaceState>(), InterfaceReady);
    // A coarse timer may fire up to 5 % early.
    QVERIFY2(clock.elapsed() >= CRS232::kSettlingTimeMs * 95 / 100,
             qPrintable(QString::number(clock.elapsed())));

    device.pty.write("FRESH");
    QTRY_VERIFY(ready.count() > 0);
    QByteArray got;
    // Bytes may arrive in pieces, so each retry appends what has come. Comparing the whole text
    // also shows that no part of STALE stands in front.
    QTRY_VERIFY((got += link->readAll()) == "FRESH");
    link->close();
}

void TestSerialLink::writesAndReadsBothWays()
{
    SimulatedSerialDevice device;
    const std::unique_ptr<CRS232> link(device.makeLink(nullptr, 115200));
    QVERIFY(SimulatedSerialDevice::openAndWait(*link));

    QVERIFY(link->write("SW9\r\n"));
    QTRY_COMPARE(device.sim.receivedBytes(), QByteArray("SW9\r\n"));

    // All byte values from 0 to 255, among them zero, CR, LF and the flow control characters 0x11
    // and 0x13. A port that treated any of them as terminal input would change or swallow it.
    const QByteArray allBytes = [] {
        QByteArray bytes;
        for (int i = 0; i < 256; ++i)
            bytes += char(i);
        return bytes;
    }();
    device.pty.write(allBytes);
    QByteArray got;
    // The macro evaluates its first argument repeatedly, even after a match. That does no harm,
    // because readAll() then adds nothing.
    QTRY_COMPARE((got += link->readAll()), allBytes);
}

void TestSerialLink::closeBeforeSettlingStaysClosed()
{
    SimulatedSerialDevice device;
    // A settling time of 30 ms, short enough for the wait below to run past it. A settling timer
    // that survived close() would then turn the link ready.
    const std::unique_ptr<CRS232> link(device.makeLink(nullptr, 9600, QString(), 30));
    QSignalSpy states(link.get(), &CInterface::stateChanged);
    QVERIFY(link->open());
    QVERIFY(link->close());
    QTest::qWait(TestSupport::scaledMs(100));
    // The link never became ready, so closing it is no change of state and is not announced.
    QCOMPARE(states.count(), 0);
    QCOMPARE(link->state(), InterfaceClosed);
}

void TestSerialLink::failedOpenEmitsNothing()
{
    CRS232 link(QStringLiteral("/dev/pts/no-such-port"), 9600, QString());
    QSignalSpy states(&link, &CInterface::stateChanged);
    QVERIFY(!link.open());
    QCOMPARE(link.state(), InterfaceClosed);
    QCOMPARE(states.count(), 0);
}

void TestSerialLink::closeReportsClosedOnce()
{
    SimulatedSerialDevice device;
    const std::unique_ptr<CRS232> link(device.makeLink());
    QVERIFY(SimulatedSerialDevice::openAndWait(*link));
    // Created after the link is ready, so the count below covers closing alone.
    QSignalSpy states(link.get(), &CInterface::stateChanged);
    link->close();
    link->close();
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<InterfaceState>(), InterfaceClosed);
    QVERIFY(!link->write("X"));

    // The same link opens again after a close.
    QVERIFY(SimulatedSerialDevice::openAndWait(*link));
    QVERIFY(link->write("again\r\n"));
    QTRY_COMPARE(device.sim.count("again"), 1);
}

void TestSerialLink::unpluggedPortClosesAtOnceWithoutSpinning_data()
{
    // What errno holds when the port's reader first finds the end of a hung-up
    // descriptor: the read returns nothing and sets none, so the port reports
    // whatever an earlier call left (a failed write's EIO, a non-blocking
    // read's EAGAIN). As a resource error, the port stops its reader for good.
    QTest::addColumn<int>("leftOver");
    QTest::newRow("nothing left") << 0;
    QTest::newRow("a failed write's I/O error") << int(EIO);
    QTest::newRow("an empty non-blocking read's EAGAIN") << int(EAGAIN);
}

void TestSerialLink::unpluggedPortClosesAtOnceWithoutSpinning()
{
    QFETCH(int, leftOver);
    SimulatedSerialDevice device;
    const std::unique_ptr<CRS232> link(device.makeLink());
    QVERIFY(SimulatedSerialDevice::openAndWait(*link));
    // The link keeps its QSerialPort as a child object. Reaching it directly allows the errors to
    // be counted at their source, before the link filters them.
    auto* port = link->findChild<QSerialPort*>();
    QVERIFY(port);
    qRegisterMetaType<QSerialPort::SerialPortError>();
    QSignalSpy portErrors(port, &QSerialPort::errorOccurred);
    QSignalSpy states(link.get(), &CInterface::stateChanged);

    // The lost port is reported as a closed link, once; unchecked, a hung-up
    // port would report tens of thousands of errors meanwhile, one per poll
    // of its reader and of its pending output.
    device.pty.unplug();
    // Set after unplug(), whose own system calls might overwrite it, and before the event loop
    // turns and the port's reader runs.
    errno = leftOver;
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<InterfaceState>(), InterfaceClosed);
    QCOMPARE(link->state(), InterfaceClosed);
    // Measured against the link's own limit, so the bound moves along when that constant is
    // changed.
    QVERIFY2(portErrors.count() <= CRS232::kPortErrorsInRowLimit + 2,
             qPrintable(QString::number(portErrors.count())));
    QVERIFY(!link->write("SJ\r\n"));
    QVERIFY(link->readAll().isEmpty());
    // Closing a link that has already lost its port still succeeds, and the count below shows that
    // it does not announce the closing again.
    QVERIFY(link->close());
    QCOMPARE(states.count(), 1);
}

// An empty label leaves out its comma as well, giving "COM5 (9600)", and a Unix path is cut to its
// last part, so /dev/ttyUSB0 appears as ttyUSB0.
void TestSerialLink::descriptionAndConnectionInfo_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("baud");
    QTest::addColumn<QString>("description");

    QTest::newRow("with label") << "COM5" << "USB Serial" << 115200 << "COM5 (USB Serial,115200)";
    QTest::newRow("empty label") << "COM5" << "" << 9600 << "COM5 (9600)";
    QTest::newRow("unix path") << "/dev/ttyUSB0" << "FT232" << 19200 << "ttyUSB0 (FT232,19200)";
}

void TestSerialLink::descriptionAndConnectionInfo()
{
    QFETCH(QString, port);
    QFETCH(QString, label);
    QFETCH(int, baud);
    QFETCH(QString, description);

    // Never opened: the description and the record come from the constructor's arguments, so the
    // port need not exist.
    CRS232 link(port, baud, label);
    QCOMPARE(link.description(), description);
    QCOMPARE(link.interfaceType(), int(CInterface::Serial));

    const ConnectionInfo info = link.connectionInfo();
    QVERIFY(info.hasSerial());
    // The record on the right is built without a label, yet must equal one that has it: the label
    // does not count in the comparison and is checked separately.
    QCOMPARE(info, ConnectionInfo(SerialConnectionInfo(port, baud)));
    QCOMPARE(info.serial().label(), label);
    // A link built again from its record describes itself the same way.
    CRS232 again(info.serial().portName(), info.serial().baudRate(), info.serial().label());
    QCOMPARE(again.description(), description);
}

// Key 0 is the baud rate and key 1 the parity. Each row makes one change and gives both values
// expected afterwards, so a refused value, or one stored under the wrong key, shows up.
void TestSerialLink::settingsView_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("baudAfter");
    QTest::addColumn<QVariant>("parityAfter");

    const QVariant startBaud(9600);
    const QVariant noParity{int(QSerialPort::NoParity)};
    QTest::newRow("baud as int") << 0 << QVariant(115200) << true << QVariant(115200) << noParity;
    QTest::newRow("baud as text") << 0 << QVariant("19200") << true << QVariant(19200) << noParity;
    QTest::newRow("baud not a number") << 0 << QVariant("fast") << false << startBaud << noParity;
    // Parity may be given as the enum or as an int, but reads back as an int either way.
    QTest::newRow("parity enum")
        << 1 << QVariant::fromValue(QSerialPort::EvenParity) << true << startBaud
        << QVariant(int(QSerialPort::EvenParity));
    QTest::newRow("parity int") << 1 << QVariant(int(QSerialPort::OddParity)) << true << startBaud
                                << QVariant(int(QSerialPort::OddParity));
    QTest::newRow("unknown key") << 5 << QVariant(1) << false << startBaud << noParity;
}

void TestSerialLink::settingsView()
{
    QFETCH(int, key);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QVariant, baudAfter);
    QFETCH(QVariant, parityAfter);

    SimulatedSerialDevice device;
    const std::unique_ptr<CRS232> link(device.makeLink(nullptr, 9600, QStringLiteral("L")));
    InterfaceSettings settings;
    settings.setInterface(link.get());

    QCOMPARE(settings.available(0), QVariant(true));
    QCOMPARE(settings.set(key, value), accepted);
    QCOMPARE(settings.get(0), baudAfter);
    QCOMPARE(settings.get(1), parityAfter);
    QVERIFY(!settings.get(2).isValid());
    QVERIFY(!settings.available(1).isValid());
    // The description follows the setting: after "19200" was given as text, it ends in
    // "(L,19200)".
    QVERIFY(link->description().endsWith(QStringLiteral("(L,%1)").arg(baudAfter.toInt())));

    // The new setting holds on an open port too.
    QVERIFY(SimulatedSerialDevice::openAndWait(*link));
    // Opening must apply the values set earlier, not go back to those the link was built with.
    QCOMPARE(settings.get(0), baudAfter);
    link->close();
}

void TestSerialLink::settingsViewWithoutSerialLink()
{
    InterfaceSettings settings;
    // Without a link, availability is a definite false, whereas reading a value gives an invalid
    // QVariant.
    QCOMPARE(settings.available(0), QVariant(false));
    QVERIFY(!settings.set(0, 9600));
    QVERIFY(!settings.get(0).isValid());
}

QTEST_GUILESS_MAIN(TestSerialLink)
#include "tst_seriallink.moc"
