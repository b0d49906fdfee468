/*
 * Tests the splitting of a serial stream into device data and inband messages, and the wrapper
 * that does this on an open link. On the wire FF 02 opens a message, 0D ends it, and FF FF outside
 * a message stands for one data byte FF. The parser keeps its position between reads, so the cases
 * cut the stream at awkward places and compare what each read yields. The wrapper tests run
 * against a simulated serial device and look at both directions: what goes out on the wire, and in
 * which order received messages and data are announced.
 */
#include "common/communication/inband/InbandParser.h"
#include "common/communication/inband/TibboInbandWrapper.h"
#include "common/communication/links/CRS232.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/TimeFactor.h"

#include <QSignalSpy>
#include <QTest>

using namespace Common::Communication;
using TestSupport::LineDeviceSimulator;
using TestSupport::SimulatedSerialDevice;

using ByteList = QList<QByteArray>;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

class TestInband : public QObject
{
    Q_OBJECT

private slots:
    void parser_data();
    void parser();
    void parserCapsAnUnterminatedMessage();
    void parserTakesALongReadWhole();
    void wrapperEscapesWritesAndFramesMessages();
    void wrapperSeparatesReceivedMessages();
};

void TestInband::parser_data()
{
    // dataPerRead needs one entry for each read, an empty one where a read yields no data, because
    // the test indexes it by read.
    QTest::addColumn<ByteList>("reads");
    QTest::addColumn<ByteList>("messages");    // all messages, in order
    QTest::addColumn<ByteList>("dataPerRead"); // device data after each read

    QTest::newRow("doubled escape is one data byte")
        << ByteList{hex("41FFFF42")} << ByteList{} << ByteList{hex("41FF42")};
    QTest::newRow("message between data")
        << ByteList{hex("41FF024F4B0D42")} << ByteList{"OK"} << ByteList{hex("4142")};
    QTest::newRow("message split over reads")
        << ByteList{hex("FF024F"), hex("4B0D")} << ByteList{"OK"} << ByteList{"", ""};
    // The FF at the end of the first read is held back until the next byte tells what it is, so
    // the first read yields only A.
    QTest::newRow("doubled escape split over reads")
        << ByteList{hex("41FF"), hex("FF")} << ByteList{} << ByteList{"A", hex("FF")};
    QTest::newRow("empty message") << ByteList{hex("FF020D")} << ByteList{""} << ByteList{""};
    // FF 02 31 0D is message 1, FF FF is data byte FF, and FF 02 32 0D is message 2.
    QTest::newRow("two messages and an escape")
        << ByteList{hex("FF02310DFFFFFF02320D")} << ByteList{"1", "2"} << ByteList{hex("FF")};
    QTest::newRow("message bytes are not unescaped")
        << ByteList{hex("FF02FFFF0D")} << ByteList{hex("FFFF")} << ByteList{""};
    // A lone escape before an ordinary byte cannot come from the module: it is
    // dropped and everything after it still flows.
    QTest::newRow("lone escape is dropped")
        << ByteList{hex("41FF4243"), hex("44FF024F4B0D")} << ByteList{"OK"}
        << ByteList{"ABC", "D"};
    QTest::newRow("lone escape split from its successor")
        << ByteList{hex("41FF"), hex("4243")} << ByteList{} << ByteList{"A", "BC"};
}

void TestInband::parser()
{
    QFETCH(ByteList, reads);
    QFETCH(ByteList, messages);
    QFETCH(ByteList, dataPerRead);

    InbandParser parser;
    ByteList gotMessages;
    for (int i = 0; i < reads.size(); ++i) {
        // feed() returns the messages completed by this read. Taking the data empties the parser's
        // store, so the next read's data is compared by itself.
        gotMessages += parser.feed(reads.at(i));
        QCOMPARE(parser.takeDeviceData(), dataPerRead.at(i));
    }
    QCOMPARE(gotMessages, messages);
}

void TestInband::parserCapsAnUnterminatedMessage()
{
    InbandParser parser;
    const int limit = InbandParser::kMaxPendingMessageBytes;
    parser.feed(hex("FF02") + QByteArray(limit, 'a'));
    parser.feed(QByteArray(limit, 'b'));
    const ByteList messages = parser.feed(QByteArray("c\rZ"));
    // The message keeps its newest bytes, and the data after it still comes.
    QCOMPARE(messages.size(), 1);
    // One byte over the limit: the cap had cut the pending bytes down to the b's, and c came in
    // with the carriage return that ended the message.
    QCOMPARE(messages.at(0), QByteArray(limit, 'b') + 'c');
    QCOMPARE(parser.takeDeviceData(), QByteArray("Z"));
}

void TestInband::parserTakesALongReadWhole()
{
    // One read of 1 MiB mixing data, doubled escapes, messages and lone
    // escapes, ending inside a message that the next read completes.
    QByteArray read;
    QByteArray data;
    ByteList messages;
    // Decimal digits and m are neither FF nor 0D, so they need no escaping. Round 0 appends 30 FF
    // FF, then FF 02 m0 0D, then FF 41, which must yield the data 30 FF 41 and the message m0.
    for (int i = 0; read.size() < 1024 * 1024; ++i) {
        const QByteArray text = QByteArray::number(i);
        read += text + hex("FFFF");
        data += text + hex("FF");
        messages << "m" + text;
        read += hex("FF02") + messages.last() + hex("0D");
        if (i % 7 == 0) {
            read += hex("FF41");
            data += 'A';
        }
    }
    read += hex("FF02") + "tail";

    InbandParser parser;
    QCOMPARE(parser.feed(read), messages);
    QCOMPARE(parser.takeDeviceData(), data);
    QCOMPARE(parser.feed(hex("0D5A")), ByteList{"tail"});
    QCOMPARE(parser.takeDeviceData(), QByteArray("Z"));
}

void TestInband::wrapperEscapesWritesAndFramesMessages()
{
    SimulatedSerialDevice device;
    TibboInbandWrapper wrapper(device.makeLink());
    QVERIFY(SimulatedSerialDevice::openAndWait(wrapper));

    QVERIFY(wrapper.write(hex("41FF42")));
    QTRY_COMPARE(device.sim.receivedBytes(), hex("41FFFF42"));

    device.sim.clearReceived();
    // Inside a message the FF goes out single, unlike in write().
    QVERIFY(wrapper.sendInband(hex("4FFF4B")));
    QTRY_COMPARE(device.sim.receivedBytes(), hex("FF024FFF4B0D"));

    // The wrapper speaks for its link in everything else.
    QCOMPARE(wrapper.description(), wrapper.wrapped()->description());
    QCOMPARE(wrapper.connectionInfo(), wrapper.wrapped()->connectionInfo());
    QCOMPARE(wrapper.interfaceType(), int(CInterface::Serial));
    QVERIFY(wrapper.serialSettings() == wrapper.wrapped()->serialSettings());
    // The wrapper is the link's QObject parent and so deletes it.
    QCOMPARE(wrapper.wrapped()->parent(), &wrapper);

    QSignalSpy states(&wrapper, &CInterface::stateChanged);
    QVERIFY(wrapper.close());
    QCOMPARE(states.count(), 1);
    QVERIFY(!wrapper.write("x"));
    QVERIFY(!wrapper.sendInband("x"));
}

void TestInband::wrapperSeparatesReceivedMessages()
{
    SimulatedSerialDevice device;
    TibboInbandWrapper wrapper(device.makeLink());
    QVERIFY(SimulatedSerialDevice::openAndWait(wrapper));

    ByteList order;
    connect(&wrapper, &TibboInbandWrapper::tibboCommandReceived, this,
            [&order](const QByteArray& message) { order << "message:" + message; });
    connect(&wrapper, &CInterface::readyRead, this, [&order] { order << "data"; });

    // Data first on the wire, yet the message is announced first.
    device.sim.send(LineDeviceSimulator::Reply::raw(hex("41FF024F4B0D42")));
    QTRY_COMPARE(order, (ByteList{"message:OK", "data"}));
    QCOMPARE(wrapper.readAll(), QByteArray("AB"));
    QCOMPARE(wrapper.readAll(), QByteArray());

    // A read holding only a message raises no readyRead; split pieces join.
    order.clear();
    // Offset 1 falls between FF and 02, and offset 3 between the two message bytes, so both the
    // opening and the text are cut.
    device.sim.send(LineDeviceSimulator::Reply::raw(hex("FF0231320D")).splitAt({1, 3}));
    QTRY_COMPARE(order, ByteList{"message:12"});
    // A wrong readyRead could still follow the message, so wait before comparing again.
    QTest::qWait(TestSupport::scaledMs(2 * device.sim.gapMs()));
    QCOMPARE(order, ByteList{"message:12"});
}

QTEST_GUILESS_MAIN(TestInband)
#include "tst_inband.moc"
