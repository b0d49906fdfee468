/*
 * Feeds raw lines to a StandLineHandler and checks both its return value and the signals it emits,
 * turned into text. One slot supplies rows of input bytes with the event each should cause, and
 * the slot of the same name runs them, each against a new handler. Since a new handler cannot show
 * leftovers, a separate slot passes three lines through a single one. The expected strings depend
 * on the exact format of the helpers below, so a change there breaks the result and peak rows.
 */
#include "app/communication/stand/StandLineHandler.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"

#include <QTest>

#include <cmath>

using namespace Ryn::Communication;
using Stand::StandResult;

namespace {

// "value/decimals" with every digit the double holds, so that a parser that
// rounds differently or loses the sign of zero shows.
QString number(const Common::Communication::DoubleWithAccuracy& n)
{
    // -0.0 compares equal to 0.0, so only the sign bit tells them apart. Seventeen significant
    // digits separate any two doubles, which is why 12.53 is expected as 12.529999999999999.
    const QString value = n.value == 0.0 && std::signbit(n.value)
        ? QStringLiteral("-0")
        : QString::number(n.value, 'g', 17);
    return value + QLatin1Char('/') + QString::number(n.decimals);
}

// Order is force, position, distance, time. A missing force becomes "-", so it cannot be mistaken
// for a measured zero.
QString describe(const StandResult& r)
{
    return (r.force ? number(*r.force) : QStringLiteral("-")) + QLatin1Char(' ')
        + number(r.position) + QLatin1Char(' ') + number(r.distance) + QLatin1Char(' ')
        + QString::number(r.timeMs);
}

} // namespace

// The lines a running stand sends, as the handler reads them: each row pins
// the values, decimals, unit system and refusals the program has always had,
// odd forms included.
class TestStandLineHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Stand::registerStandProtocolMetaTypes(); }
    void lines_data();
    void lines();
    void handlerKeepsNoStateBetweenLines();
};

void TestStandLineHandler::lines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("event");  // empty: the line is not handled

    // Values and decimals.
    QTest::newRow("metric") << QByteArray("12.53 N;3.20 mm;3.20 mm;1500 ms")
        << "result 12.529999999999999/2 3.2000000000000002/2 3.2000000000000002/2 1500 us1";
    // The number after "us" is the UnitSystem as an integer: 0 for this inch row, 1 for the
    // millimetre row above.
    QTest::newRow("imperial") << QByteArray("0.25 lbf;0.126 in;0.126 in;1500 ms")
        << "result 0.25/2 0.126/3 0.126/3 1500 us0";
    // Decimals count the digits written after the point, trailing zeros included, even past what a
    // double can hold: 1.000000 gives 6 and the distance here gives 19.
    QTest::newRow("decimals and signs")
        << QByteArray("1.000000 N;-0.0 mm;0.1234567890123456789 mm;0 ms")
        << "result 1/6 -0/1 0.12345678901234568/19 0 us1";
    // The exponent changes the value but not the decimals: 1E-2 is 0.01 with 0 decimals, 1.5e2 is
    // 150 with 1.
    QTest::newRow("exponents") << QByteArray("1e3 N;1E-2 mm;1.5e2 mm;1 ms")
        << "result 1000/0 0.01/0 150/1 1 us1";
    QTest::newRow("plus signs and bare points") << QByteArray("+1.5 N;.5 mm;5. mm;+15 ms")
        << "result 1.5/1 0.5/1 5/0 15 us1";
    QTest::newRow("many digits") << QByteArray("123456789012345678901234567890 N;007.50 mm;1 mm;1 ms")
        << "result 1.2345678901234568e+29/0 7.5/2 1/0 1 us1";
    QTest::newRow("negative time") << QByteArray("1 N;1 mm;1 mm;-15 ms")
        << "result 1/0 1/0 1/0 -15 us1";
    QTest::newRow("largest time") << QByteArray("1 N;1 mm;1 mm;2147483647 ms")
        << "result 1/0 1/0 1/0 2147483647 us1";
    // A true zero is accepted whatever its exponent, unlike the 1e-400 in the underflow row, which
    // is refused instead of becoming zero.
    QTest::newRow("zero with a tiny exponent") << QByteArray("1 N;0e-400 mm;1 mm;1 ms")
        << "result 1/0 0/0 1/0 1 us1";

    // Spacing and case.
    QTest::newRow("spaces anywhere") << QByteArray("  12.5N ; 3.2 mm;3. 2mm ;  15 00 ms ")
        << "result 12.5/1 3.2000000000000002/1 3.2000000000000002/1 1500 us1";
    QTest::newRow("tab and CR around numbers") << QByteArray("12.5\tN;1 mm;1 mm;5 ms\r")
        << "result 12.5/1 1/0 1/0 5 us1";
    QTest::newRow("no-break space after time") << QByteArray("1 N;1 mm;1 mm;1 ms\xa0")
        << "result 1/0 1/0 1/0 1 us1";
    QTest::newRow("lower and mixed case metric") << QByteArray("1 n;1 MM;1 Mm;1 mS")
        << "result 1/0 1/0 1/0 1 us1";
    QTest::newRow("upper and mixed case imperial") << QByteArray("1 LBF;1 IN;1 In;1 Ms")
        << "result 1/0 1/0 1/0 1 us0";
    // Force and distance have no say in the unit system, and mixed units are neither refused nor
    // converted: the distance stays 1.
    QTest::newRow("position decides the units") << QByteArray("1 N;1 mm;1 in;1 ms")
        << "result 1/0 1/0 1/0 1 us1";
    QTest::newRow("position in inches") << QByteArray("1 N;1 in;1 mm;1 ms")
        << "result 1/0 1/0 1/0 1 us0";
    // Unit letters are dropped wherever they stand and the digits close up, so "1n2 N" reads as
    // 12.
    QTest::newRow("unit letters inside the number") << QByteArray("1n2 N;1 mm;1 mm;1 ms")
        << "result 12/0 1/0 1/0 1 us1";
    // The order of removal shows here: taking "n" out of "lnbf" leaves "lbf", which must still be
    // removed afterwards for the 1 to be read.
    QTest::newRow("unit left after removing n") << QByteArray("1 lnbf;1 mm;1 mm;1 ms")
        << "result 1/0 1/0 1/0 1 us1";

    // No valid force.
    QTest::newRow("question mark") << QByteArray("? N;1 mm;1 mm;1 ms") << "result - 1/0 1/0 1 us1";
    QTest::newRow("question mark and text") << QByteArray("?abc;1 in;1 in;1 ms")
        << "result - 1/0 1/0 1 us0";

    // Refused.
    QTest::newRow("three m") << QByteArray("1 mmm;1 mm;1 mm;1 ms") << "";
    // Taking the inner "in" out of "iinn" leaves another "in". The line is refused, so removal
    // must not be repeated until nothing is left.
    QTest::newRow("unit pieces left") << QByteArray("1 N;1 iinn;1 mm;1 ms") << "";
    QTest::newRow("decimal comma") << QByteArray("1,5 N;1 mm;1 mm;1 ms") << "";
    QTest::newRow("grouped time") << QByteArray("1 N;1 mm;1 mm;1,500 ms") << "";
    QTest::newRow("fractional time") << QByteArray("1 N;1 mm;1 mm;15.0 ms") << "";
    // One more than the largest 32-bit int, the counterpart of the largest time accepted above.
    QTest::newRow("time past int") << QByteArray("1 N;1 mm;1 mm;2147483648 ms") << "";
    QTest::newRow("hexadecimal time") << QByteArray("1 N;1 mm;1 mm;0x10 ms") << "";
    QTest::newRow("nan force") << QByteArray("nan N;1 mm;1 mm;1 ms") << "";
    QTest::newRow("infinite force") << QByteArray("inf lbf;1 mm;1 mm;1 ms") << "";
    QTest::newRow("nan position") << QByteArray("1 N;NAN mm;1 mm;1 ms") << "";
    QTest::newRow("infinite position") << QByteArray("1 N;inf mm;1 mm;1 ms") << "";
    QTest::newRow("negative infinite distance") << QByteArray("1 N;1 mm;-INF mm;1 ms") << "";
    QTest::newRow("overflow") << QByteArray("1 N;1 mm;1e400 mm;1 ms") << "";
    QTest::newRow("underflow") << QByteArray("1 N;1e-400 mm;1 mm;1 ms") << "";
    QTest::newRow("three fields") << QByteArray("1 N;1 mm;1 mm") << "";
    // The trailing separator opens a fifth, empty field.
    QTest::newRow("five fields") << QByteArray("1 N;1 mm;1 mm;1 ms;") << "";
    QTest::newRow("empty fields") << QByteArray(";;;") << "";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("NUL only") << QByteArray(1, '\0') << "";
    QTest::newRow("micro sign") << QByteArray("1 N;1\xb5 mm;1 mm;1 ms") << "";
    QTest::newRow("OK") << QByteArray("OK") << "";
    // A refusal no command took (the answer to one given up) is told, not
    // lost: the controller finds whose it is.
    QTest::newRow("refusal") << QByteArray("E2 (Wrong parameter)") << "refusal 1";
    // The event carries an error type, not the digit sent: E3 gives 2, as E2 gives 1 above.
    QTest::newRow("refusal of a move") << QByteArray("E3 (Unknown position)") << "refusal 2";
    // The command engine takes a padded refusal for no status line; handed
    // on here too, it would be told twice or settle nothing.
    QTest::newRow("refusal behind NUL") << QByteArray("E2 (Wrong parameter)\0", 21) << "";

    // End of a test.
    QTest::newRow("end") << QByteArray("TEST END") << "end";
    QTest::newRow("peak") << QByteArray("TEST END;12.5 N;1 mm;1 mm;5 ms")
        << "peak 12.5/1 1/0 1/0 5";
    QTest::newRow("peak without force") << QByteArray("TEST END;? N;1 in;1 in;5 ms")
        << "peak - 1/0 1/0 5";
    // An unreadable peak costs only the peak; the end of the test is still reported.
    QTest::newRow("end with garbage") << QByteArray("TEST END;garbage") << "end";
    QTest::newRow("end and a line without its separator")
        << QByteArray("TEST END 12.5 N;1 mm;1 mm;5 ms") << "end";
    // Without "TEST END;" the rest is a complete four-field result, so the marker need not come
    // first.
    QTest::newRow("end inside a result") << QByteArray("1 N;TEST END;1 mm;1 mm;5 ms")
        << "peak 1/0 1/0 1/0 5";
    QTest::newRow("end twice") << QByteArray("TEST ENDTEST END;1 N;1 mm;1 mm;5 ms")
        << "peak 1/0 1/0 1/0 5";
    QTest::newRow("end after a result") << QByteArray("12.5 N;1 mm;1 mm;5 msTEST END") << "";
    QTest::newRow("end with a nan peak") << QByteArray("TEST END;1 N;nan mm;1 mm;5 ms") << "end";
    // Case matters for the marker, though not for units.
    QTest::newRow("end in lower case") << QByteArray("test end") << "";
    QTest::newRow("end after a space") << QByteArray(" TEST END") << "";
    // The length is given because the literal holds a NUL: 18 bytes of result, the NUL and 8 of
    // marker make 27. What follows the NUL is ignored, so this is a result and no peak.
    QTest::newRow("end behind NUL") << QByteArray("1 N;1 mm;1 mm;5 ms\0TEST END", 27)
        << "result 1/0 1/0 1/0 5 us1";
}

void TestStandLineHandler::lines()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, event);

    StandLineHandler handler;
    QStringList seen;
    connect(&handler, &StandLineHandler::resultReceived, this,
            [&](const StandResult& r, UnitSystem us) {
                seen << QStringLiteral("result %1 us%2").arg(describe(r)).arg(int(us));
            });
    connect(&handler, &StandLineHandler::testEndPeak, this,
            [&](const StandResult& r) { seen << QStringLiteral("peak ") + describe(r); });
    connect(&handler, &StandLineHandler::testEnd, this, [&] { seen << QStringLiteral("end"); });
    connect(&handler, &StandLineHandler::strayRefusal, this,
            [&](int type) { seen << QStringLiteral("refusal %1").arg(type); });

    // This call also fills the list through direct connections, so it has to precede the
    // comparison below, which needs no waiting.
    QCOMPARE(handler.handleStandLine(line), !event.isEmpty());
    QCOMPARE(seen, event.isEmpty() ? QStringList() : QStringList{event});
}

// A refused line between two results must not leave anything behind that
// the next line picks up.
void TestStandLineHandler::handlerKeepsNoStateBetweenLines()
{
    StandLineHandler handler;
    QStringList seen;
    connect(&handler, &StandLineHandler::resultReceived, this,
            [&](const StandResult& r, UnitSystem us) {
                seen << QStringLiteral("%1 us%2").arg(describe(r)).arg(int(us));
            });
    QVERIFY(handler.handleStandLine("? lbf;1.5 in;2 in;10 ms"));
    // Fails at the position, after a valid force in another unit system, so a half-read line has
    // something to leave behind.
    QVERIFY(!handler.handleStandLine("1 N;x mm;1 mm;20 ms"));
    QVERIFY(handler.handleStandLine("3 N;4.25 mm;5 mm;30 ms"));
    // Leftovers would show in the second entry as a missing force, us0 or a wrong number.
    QCOMPARE(seen, (QStringList{"- 1.5/1 2/0 10 us0", "3/0 4.25/2 5/0 30 us1"}));
}

QTEST_GUILESS_MAIN(TestStandLineHandler)
#include "tst_standlinehandler.moc"
