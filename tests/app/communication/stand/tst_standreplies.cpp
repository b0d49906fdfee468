/*
 * Feeds reply lines straight into the stand's parsers, with no link or device, and compares what
 * comes out. Three layers are covered: the parser of one result line, the handler that turns
 * unsolicited lines into signals, and the command that gathers the six identity lines. Parsed
 * results are flattened to text by describe(), so a data row can state the expected values,
 * decimals and time in one string. Each test function builds its own parser objects, and the meta
 * types are registered before the first of them runs.
 */
#include "app/communication/stand/CommandDevInfoStand.h"
#include "app/communication/stand/StandLineHandler.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/communication/stand/StandResultLineParser.h"

#include <QTest>

using namespace Ryn::Communication;
using Stand::StandResult;

namespace {

// "force/decimals position/decimals distance/decimals time" with "-" for no force.
QString describe(const StandResult& r)
{
    // The decimals are printed beside the value because QString::number drops trailing zeros:
    // "3.20" becomes 3.2/2, and the 2 is all that shows a second digit was there.
    const auto number = [](const Common::Communication::DoubleWithAccuracy& n) {
        return QString::number(n.value) + QLatin1Char('/') + QString::number(n.decimals);
    };
    // The force may be absent, so it is tested before it is dereferenced; position, distance and
    // time are there in every accepted line.
    return (r.force ? number(*r.force) : QStringLiteral("-")) + QLatin1Char(' ')
        + number(r.position) + QLatin1Char(' ') + number(r.distance) + QLatin1Char(' ')
        + QString::number(r.timeMs);
}

} // namespace

class TestStandReplies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Stand::registerStandProtocolMetaTypes(); }
    void resultLines_data();
    void resultLines();
    void unsolicitedLines_data();
    void unsolicitedLines();
    void identity_data();
    void identity();
    void identityStartsAgainOnResend();
};

// In the last column 1 stands for metric and 0 for imperial. Rejected rows carry -1, which is not
// compared, since resultLines() returns before it gets there.
void TestStandReplies::resultLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("unitSystem");

    QTest::newRow("metric") << "12.5 N;3.20 mm;3.20 mm;1500 ms" << true
                            << "12.5/1 3.2/2 3.2/2 1500" << 1;
    // A "?" in place of the number leaves the force unset but does not spoil the line. The zero
    // distance keeps its precision: "0.000 in" gives 0/3.
    QTest::newRow("imperial without force") << "? lbf;0.126 in;0.000 in;20 ms" << true
                                            << "- 0.126/3 0/3 20" << 0;
    // With no force unit on the line, the system has to come from the lengths, here mm, hence 1.
    QTest::newRow("question mark stands for the unit") << "?;1 mm;1 mm;5 ms" << true
                                                       << "- 1/0 1/0 5" << 1;
    QTest::newRow("units ignore case") << "12.5 N;3 MM;3 mm;10 MS" << true << "12.5/1 3/0 3/0 10"
                                       << 1;
    QTest::newRow("negative values") << "-0.75 lbf;-1.5 in;2 in;0 ms" << true
                                     << "-0.75/2 -1.5/1 2/0 0" << 0;
    // Unlike a lone "?", a lone number is refused: 12.5 without N or lbf has no known unit.
    QTest::newRow("no force unit") << "12.5;1 mm;1 mm;5 ms" << false << "" << -1;
    QTest::newRow("five fields") << "1 N;1 mm;1 mm;5 ms;1 ms" << false << "" << -1;
    QTest::newRow("seconds") << "1 N;1 mm;1 mm;5 s" << false << "" << -1;
    QTest::newRow("no length unit") << "1 N;1;1 mm;5 ms" << false << "" << -1;
    QTest::newRow("time not an integer") << "1 N;1 mm;1 mm;5.5 ms" << false << "" << -1;
    QTest::newRow("position not a number") << "1 N;x mm;1 mm;5 ms" << false << "" << -1;
    QTest::newRow("empty field") << "1 N;;1 mm;5 ms" << false << "" << -1;
    QTest::newRow("nan position and distance") << "1 N;nan mm;nan mm;5 ms" << false << "" << -1;
    QTest::newRow("infinite force") << "inf N;1 mm;1 mm;5 ms" << false << "" << -1;
    QTest::newRow("negative infinite distance") << "1 N;1 in;-inf in;5 ms" << false << "" << -1;
}

void TestStandReplies::resultLines()
{
    QFETCH(QString, line);
    QFETCH(bool, accepted);
    QFETCH(QString, result);
    QFETCH(int, unitSystem);

    StandResult out;
    // The value 42 is used by no row, so finding it afterwards proves that a rejected line leaves
    // the caller's unit system untouched.
    auto us = UnitSystem(42);
    QCOMPARE(StandResultLineParser(line, &out, &us), accepted);
    if (!accepted) {
        QCOMPARE(int(us), 42);
        return;
    }
    QCOMPARE(describe(out), result);
    QCOMPARE(int(us), unitSystem);
    // The unit system is an optional output: the same line must also parse when the caller passes
    // a null pointer for it.
    StandResult withoutUnit;
    QVERIFY(StandResultLineParser(line, &withoutUnit, nullptr));
}

// The "handled" column is the handler's return value, and "events" lists the signals in the order
// they came. A line that is not handled must emit nothing.
void TestStandReplies::unsolicitedLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("result") << QByteArray("12.5 N;3.20 mm;3.20 mm;1500 ms") << true
                            << QStringList{"result 12.5/1 3.2/2 3.2/2 1500 us1"};
    // The length is given because a QByteArray built from a bare literal would end at the first
    // NUL. The text takes 20 bytes, the two NULs 2 and "junk" 4, which makes 26; all from the
    // first NUL on has to be ignored.
    QTest::newRow("result padded with NUL") << QByteArray("1 lbf;2 in;3 in;4 ms\0\0junk", 26)
                                            << true << QStringList{"result 1/0 2/0 3/0 4 us0"};
    // A test end that carries a readable peak is reported as the peak alone, with no separate
    // "end" event after it.
    QTest::newRow("peak") << QByteArray("TEST END;15.2 N;10.0 mm;10.0 mm;3000 ms") << true
                          << QStringList{"peak 15.2/1 10/1 10/1 3000"};
    QTest::newRow("end") << QByteArray("TEST END") << true << QStringList{"end"};
    // When the part after "TEST END;" cannot be parsed, the line still counts as a plain end, so
    // the end of a test is not lost with its peak. The nan peak below takes the same way.
    QTest::newRow("end with garbage") << QByteArray("TEST END;garbage") << true
                                      << QStringList{"end"};
    QTest::newRow("result with nan") << QByteArray("1 N;nan mm;nan mm;5 ms") << false
                                     << QStringList{};
    QTest::newRow("end with a nan peak") << QByteArray("TEST END;1 N;nan mm;nan mm;5 ms") << true
                                         << QStringList{"end"};
    // The marker has to open the line and match in case; otherwise the line is tried as a result,
    // fails, and is left unhandled.
    QTest::newRow("end inside") << QByteArray("XTEST END") << false << QStringList{};
    QTest::newRow("end in lower case") << QByteArray("test end") << false << QStringList{};
    QTest::newRow("seconds") << QByteArray("1 N;1 mm;1 mm;5 s") << false << QStringList{};
    QTest::newRow("OK") << QByteArray("OK") << false << QStringList{};
}

void TestStandReplies::unsolicitedLines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, handled);
    QFETCH(QStringList, events);

    // Handler and test object live in the same thread, so the connections are direct and the
    // lambdas run inside handleStandLine(). That is why the events can be compared right after the
    // call, without an event loop.
    StandLineHandler handler;
    QStringList seen;
    connect(&handler, &StandLineHandler::resultReceived, this,
            [&](const StandResult& r, UnitSystem us) {
                seen << QStringLiteral("result %1 us%2").arg(describe(r)).arg(int(us));
            });
    connect(&handler, &StandLineHandler::testEndPeak, this,
            [&](const StandResult& r) { seen << QStringLiteral("peak ") + describe(r); });
    connect(&handler, &StandLineHandler::testEnd, this, [&] { seen << QStringLiteral("end"); });

    QCOMPARE(handler.handleStandLine(line), handled);
    QCOMPARE(seen, events);
}

// Travel comes from the number after a slash if it is one of the known ones, else from a capital
// L, which gives 500 mm, and otherwise falls back to 300 mm. The flag modelWithoutH is 0 as soon
// as the model holds a capital H.
void TestStandReplies::identity_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<int>("modelWithoutH");
    QTest::addColumn<double>("travelMm");
    QTest::addColumn<double>("travelIn");

    QTest::newRow("large by letter") << QByteArray("XY-500L") << 1 << 500.0 << 19.0;
    QTest::newRow("small") << QByteArray("XY-300") << 1 << 300.0 << 11.8;
    QTest::newRow("travel after slash") << QByteArray("XY/500") << 1 << 500.0 << 19.0;
    QTest::newRow("slash wins over letter") << QByteArray("XL/300") << 1 << 300.0 << 11.8;
    QTest::newRow("unreadable travel") << QByteArray("XY/300 H") << 0 << 300.0 << 11.8;
    QTest::newRow("unknown travel") << QByteArray("XY/750") << 1 << 300.0 << 11.8;
    QTest::newRow("lower-case letters count for nothing") << QByteArray("xy-l h") << 1 << 300.0
                                                          << 11.8;
    // The 13 bytes are 8 of model, the NUL and 4 of "/300". Cutting at the NUL leaves "XY-H500L",
    // so the L decides for 500; had the tail been read, the slash would have won with 300.
    QTest::newRow("padded with NUL") << QByteArray("XY-H500L\0/300", 13) << 0 << 500.0 << 19.0;
}

void TestStandReplies::identity()
{
    QFETCH(QByteArray, model);
    QFETCH(int, modelWithoutH);
    QFETCH(double, travelMm);
    QFETCH(double, travelIn);

    CommandDevInfoStand command;
    // The order is fixed: model, serial number, production date, firmware, then two further lines.
    // The bytes c5 81 are the UTF-8 form of "Ł" and show that the firmware text is decoded as
    // UTF-8.
    const QList<QByteArray> lines{model, "SN10042", "2024-03-18", "3.07 \xc5\x81", "B1", "C2"};
    for (const QByteArray& line : lines)
        QVERIFY(command.handleLine(line));
    QVERIFY(command.isFinished());
    QCOMPARE(command.status(), 1);

    const Ryn::StandInfo info = command.standInfo();
    QCOMPARE(info.modelWithoutH, modelWithoutH);
    QCOMPARE(info.travelMm, travelMm);
    QCOMPARE(info.travelIn, travelIn);
    const Common::Communication::DeviceInfo device = command.deviceInfo();
    // The expected model ends at the first NUL, if there is one; indexOf gives -1 for the other
    // rows and the whole text is compared.
    QCOMPARE(device.model, QString::fromUtf8(model.left(model.indexOf('\0') < 0 ? model.size()
                                                                               : model.indexOf('\0'))));
    QCOMPARE(device.serialNumber, QStringLiteral("SN10042"));
    QCOMPARE(device.productionDate, QStringLiteral("2024-03-18"));
    QCOMPARE(device.firmware, QStringLiteral("3.07 Ł"));
    QVERIFY(device.replyLine0.isEmpty());
    QVERIFY(device.replyLine5.isEmpty());
}

// Three lines arrive before the resend and six after it. Had the first three been kept, five more
// would make eight and the command would already be finished, so the unfinished state after the
// fifth proves that counting began anew. The travel of 300 shows that nothing of XY-500L remains
// either.
void TestStandReplies::identityStartsAgainOnResend()
{
    CommandDevInfoStand command;
    for (const char* line : {"XY-500L", "SN1", "d"})
        QVERIFY(command.handleLine(line));
    command.beforeResend();
    for (const char* line : {"XY-300", "SN2", "d", "f", "a"})
        QVERIFY(command.handleLine(line));
    QVERIFY(!command.isFinished());
    QVERIFY(command.handleLine("b"));
    QVERIFY(command.isFinished());
    QCOMPARE(command.deviceInfo().model, QStringLiteral("XY-300"));
    QCOMPARE(command.deviceInfo().serialNumber, QStringLiteral("SN2"));
    QCOMPARE(command.standInfo().travelMm, 300.0);
    QCOMPARE(command.lines().size(), 6);
}

QTEST_GUILESS_MAIN(TestStandReplies)
#include "tst_standreplies.moc"
