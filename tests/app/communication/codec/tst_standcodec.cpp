/*
 * Checks the conversions between short text codes, unit texts and enums, the limits and clamping
 * of quantities, the display strings, and the getter that holds the last stand record. Many checks
 * are table-driven: a function ending in _data declares typed columns and fills rows, and QtTest
 * runs the function of the same name without that ending once per row, where QFETCH reads the
 * columns by name. The type fetched has to be the type the column was declared with. The two stand
 * constants are shared by the limit, clamping, metatype and getter checks.
 */
#include "app/communication/codec/LastStandInfoGetter.h"
#include "app/communication/codec/StandCodec.h"

#include <QMetaType>
#include <QVariant>
#include <QtTest>

using namespace Ryn;
using namespace Ryn::Communication::Stand;

namespace {

// The last two numbers are the travel in mm and in inches, which bound a length in each system.
// The inch figure is a value of its own, not 300 / 25.4 = 11.811, so a clamped inch length ends at
// exactly 11.8.
const StandInfo kSmallStand{1, 300.0, 11.8};
// 500 mm would be 19.685 in, yet the inch bound is 19.0: a limit has to be read from the field of
// its own unit system, not converted from the other field.
const StandInfo kLargeStand{0, 500.0, 19.0};

} // namespace

// A _data slot is tied to its test by name alone, so the two have to be renamed together.
class TestStandCodec : public QObject {
    Q_OBJECT

private slots:
    void unitSystemCodes_data();
    void unitSystemCodes();
    void directionCodes_data();
    void directionCodes();
    void parseDirectionCodes_data();
    void parseDirectionCodes();
    void yesNoCodes_data();
    void yesNoCodes();
    void unitTexts();
    void unitSystemFromUnitTexts_data();
    void unitSystemFromUnitTexts();
    void limits_data();
    void limits();
    void convertAndClamp_data();
    void convertAndClamp();
    void convertAndClampWalksTheWholeList();
    void convertLengthsDoesNotClamp();
    void formatting_data();
    void formatting();
    void metaTypes();
    void lastStandInfoGetter();
};

void TestStandCodec::unitSystemCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<UnitSystem>("parsed");

    QTest::newRow("metric") << "M" << UnitSystem::Metric;
    QTest::newRow("imperial") << "I" << UnitSystem::Imperial;
    // Parsing is exact, with no case folding and no trimming: "m" and " M" both end as Unknown,
    // not as Metric.
    QTest::newRow("lower case") << "m" << UnitSystem::Unknown;
    QTest::newRow("blank around") << " M" << UnitSystem::Unknown;
    QTest::newRow("empty") << "" << UnitSystem::Unknown;
    QTest::newRow("unknown word") << "Unknown" << UnitSystem::Unknown;
}

void TestStandCodec::unitSystemCodes()
{
    QFETCH(QString, text);
    QFETCH(UnitSystem, parsed);
    QCOMPARE(parseUnitSystemCode(text), parsed);
    // Known codes must survive the round trip, "M" to Metric to "M". Rejected texts do not come
    // back: " M" parses to Unknown, whose code is "Unknown", so the fetched text cannot be the
    // expected value there.
    const QString expectedCode = parsed == UnitSystem::Unknown ? QStringLiteral("Unknown") : text;
    QCOMPARE(unitSystemCode(parsed), expectedCode);
    QCOMPARE(unitSystemCode(static_cast<UnitSystem>(7)), QStringLiteral("Unknown"));
}

void TestStandCodec::directionCodes_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<bool>("both");
    QTest::addColumn<bool>("first");
    QTest::addColumn<QString>("code");

    // The both flag is looked at first and hides the other one: with it set, UpLeft gives "UL"
    // whether first is true or false. With it clear, first chooses between the single letters, "U"
    // or "L".
    QTest::newRow("0 both wins over first") << Direction::UpLeft << true << true << "UL";
    QTest::newRow("0 both") << Direction::UpLeft << true << false << "UL";
    QTest::newRow("0 first") << Direction::UpLeft << false << true << "U";
    QTest::newRow("0 second") << Direction::UpLeft << false << false << "L";
    QTest::newRow("1 both") << Direction::DownRight << true << false << "DR";
    QTest::newRow("1 first") << Direction::DownRight << false << true << "D";
    QTest::newRow("1 second") << Direction::DownRight << false << false << "R";
    // Without a known direction the flags count for nothing, and the code is an empty text.
    QTest::newRow("unknown") << Direction::Unknown << true << true << "";
    QTest::newRow("out of range") << static_cast<Direction>(5) << true << true << "";
}

void TestStandCodec::directionCodes()
{
    QFETCH(Direction, direction);
    QFETCH(bool, both);
    QFETCH(bool, first);
    QFETCH(QString, code);
    QCOMPARE(directionCode(direction, both, first), code);
}

void TestStandCodec::parseDirectionCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Direction>("direction");

    // The three codes of one side fold into a single direction, so parsing drops the flags:
    // directionCode gives "U" for UpLeft with first set, but "U" parses back to UpLeft alone.
    for (const char* text : {"U", "L", "UL"})
        QTest::newRow(text) << QString::fromLatin1(text) << Direction::UpLeft;
    for (const char* text : {"D", "R", "DR"})
        QTest::newRow(text) << QString::fromLatin1(text) << Direction::DownRight;
    // Letters must be upper case, in order and without a blank; "LU" is not another spelling of
    // "UL". The quotes keep the empty text visible in the row name. QtTest copies that name, so
    // the temporary behind qPrintable may end with the statement.
    for (const char* text : {"ul", "LU", "", "UL ", "X"})
        QTest::newRow(qPrintable(QStringLiteral("rejects '%1'").arg(text)))
            << QString::fromLatin1(text) << Direction::Unknown;
}

void TestStandCodec::parseDirectionCodes()
{
    QFETCH(QString, text);
    QFETCH(Direction, direction);
    QCOMPARE(parseDirectionCode(text), direction);
}

void TestStandCodec::yesNoCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("known");

    QTest::newRow("Y") << "Y" << true << true;
    QTest::newRow("N") << "N" << false << true;
    // A false value can mean a real "N" or a text that is no code; the known column tells the two
    // apart.
    QTest::newRow("lower y") << "y" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestStandCodec::yesNoCodes()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QFETCH(bool, known);
    // Starts as the opposite of the expected flag, so a parse that leaves ok untouched fails the
    // check on it instead of passing by luck.
    bool ok = !known;
    QCOMPARE(parseYesNoCode(text, &ok), value);
    QCOMPARE(ok, known);
    QCOMPARE(parseYesNoCode(text, nullptr), value);
    // A rejected text cannot make the way back: "y" reads as false, and false is written as "N".
    if (known)
        QCOMPARE(yesNoCode(value), text);
}

void TestStandCodec::unitTexts()
{
    // Column 0 is the imperial text and column 1 the metric one. None, like a number outside the
    // enum, still gives two empty texts and not an empty list, so at(0) and at(1) stay in range.
    const QVector<QPair<Quantity, QStringList>> pairs{
        {Quantity::Force, {"lbf", "N"}},   {Quantity::Percent, {"%", "%"}},
        {Quantity::Speed, {"in/min", "mm/min"}}, {Quantity::Time, {"s", "s"}},
        {Quantity::Length, {"in", "mm"}},  {Quantity::None, {"", ""}},
        {static_cast<Quantity>(42), {"", ""}},
    };
    for (const auto& pair : pairs) {
        QCOMPARE(unitTextPair(pair.first), pair.second);
        QCOMPARE(unitText(pair.first, UnitSystem::Imperial), pair.second.at(0));
        QCOMPARE(unitText(pair.first, UnitSystem::Metric), pair.second.at(1));
        // Anything but metric reads the imperial column.
        QCOMPARE(unitText(pair.first, UnitSystem::Unknown), pair.second.at(0));
    }

    QCOMPARE(lengthUnitText(UnitSystem::Imperial), QStringLiteral("in"));
    QCOMPARE(lengthUnitText(UnitSystem::Metric), QStringLiteral("mm"));
    QCOMPARE(forceUnitText(UnitSystem::Imperial), QStringLiteral("lbf"));
    QCOMPARE(forceUnitText(UnitSystem::Metric), QStringLiteral("N"));
    QCOMPARE(speedUnitText(UnitSystem::Imperial), QStringLiteral("in/min"));
    QCOMPARE(speedUnitText(UnitSystem::Metric), QStringLiteral("mm/min"));
    // These functions fall back differently from unitText. An Unknown system gives an empty text
    // here, not the imperial one, while a number outside the enum gives the metric speed text.
    QCOMPARE(speedUnitText(static_cast<UnitSystem>(9)), QStringLiteral("mm/min"));
    QVERIFY(lengthUnitText(UnitSystem::Unknown).isEmpty());
    QVERIFY(forceUnitText(UnitSystem::Unknown).isEmpty());
    QVERIFY(speedUnitText(UnitSystem::Unknown).isEmpty());
}

void TestStandCodec::unitSystemFromUnitTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<UnitSystem>("unitSystem");

    for (const char* text : {"mm/min", "N", "mm"})
        QTest::newRow(text) << QString::fromLatin1(text) << UnitSystem::Metric;
    for (const char* text : {"in/min", "lbf", "in"})
        QTest::newRow(text) << QString::fromLatin1(text) << UnitSystem::Imperial;
    // "s" and "%" are real unit texts but read the same in both systems, so they cannot tell which
    // one is in use. "MM" fails on its case.
    for (const char* text : {"MM", "s", "%", ""})
        QTest::newRow(qPrintable(QStringLiteral("rejects '%1'").arg(text)))
            << QString::fromLatin1(text) << UnitSystem::Unknown;
}

void TestStandCodec::unitSystemFromUnitTexts()
{
    QFETCH(QString, text);
    QFETCH(UnitSystem, unitSystem);
    QCOMPARE(unitSystemFromUnitText(text), unitSystem);
}

void TestStandCodec::limits_data()
{
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<UnitSystem>("unitSystem");
    QTest::addColumn<StandInfo>("stand");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");

    // The force bounds are separate figures, not conversions of each other: 112 lbf is about 498.2
    // N, not 500.
    QTest::newRow("force metric") << Quantity::Force << UnitSystem::Metric << kSmallStand << 0.0 << 500.0;
    QTest::newRow("force imperial") << Quantity::Force << UnitSystem::Imperial << kSmallStand << 0.0 << 112.0;
    QTest::newRow("percent") << Quantity::Percent << UnitSystem::Metric << kSmallStand << 0.0 << 2.5;
    // In this table speed alone has a lower bound above zero.
    QTest::newRow("speed metric") << Quantity::Speed << UnitSystem::Metric << kSmallStand << 10.0 << 300.0;
    QTest::newRow("speed imperial") << Quantity::Speed << UnitSystem::Imperial << kSmallStand << 0.4 << 11.8;
    QTest::newRow("time") << Quantity::Time << UnitSystem::Imperial << kSmallStand << 0.0 << 300.0;
    // The length bound follows the stand record: the same request gives 300 mm for the small stand
    // and 500 mm for the large one.
    QTest::newRow("length small mm") << Quantity::Length << UnitSystem::Metric << kSmallStand << 0.0 << 300.0;
    QTest::newRow("length small in") << Quantity::Length << UnitSystem::Imperial << kSmallStand << 0.0 << 11.8;
    QTest::newRow("length large mm") << Quantity::Length << UnitSystem::Metric << kLargeStand << 0.0 << 500.0;
    QTest::newRow("length large in") << Quantity::Length << UnitSystem::Imperial << kLargeStand << 0.0 << 19.0;
    QTest::newRow("unknown system reads imperial")
        << Quantity::Speed << UnitSystem::Unknown << kSmallStand << 0.4 << 11.8;
}

void TestStandCodec::limits()
{
    QFETCH(Quantity, quantity);
    QFETCH(UnitSystem, unitSystem);
    QFETCH(StandInfo, stand);
    QFETCH(double, min);
    QFETCH(double, max);
    QCOMPARE(minLimit(quantity, unitSystem, stand), min);
    QCOMPARE(maxLimit(quantity, unitSystem, stand), max);
    // The flag picks the end of the range, false for the lower and true for the upper, and the
    // result must agree with the two named functions.
    QCOMPARE(limitValue(quantity, unitSystem, false, stand), min);
    QCOMPARE(limitValue(quantity, unitSystem, true, stand), max);
}

void TestStandCodec::convertAndClamp_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<UnitSystem>("target");
    QTest::addColumn<StandInfo>("stand");
    QTest::addColumn<double>("expected");

    // The target names the system wanted, and the value is taken to be in the other one. It is
    // converted first and then held to the target's bound: 100 N / 4.44822 = 22.48 lbf stays,
    // while 600 N gives 134.9 lbf and ends at 112.
    QTest::newRow("100 N to lbf") << 100.0 << Quantity::Force << UnitSystem::Imperial << kSmallStand
                                  << 22.48090247334889;
    QTest::newRow("600 N clamps at 112 lbf") << 600.0 << Quantity::Force << UnitSystem::Imperial
                                             << kSmallStand << 112.0;
    QTest::newRow("100 lbf to N") << 100.0 << Quantity::Force << UnitSystem::Metric << kSmallStand
                                  << 444.822;
    QTest::newRow("12 in/min clamps at 300 mm/min") << 12.0 << Quantity::Speed << UnitSystem::Metric
                                                    << kSmallStand << 300.0;
    QTest::newRow("254 mm/min to in/min") << 254.0 << Quantity::Speed << UnitSystem::Imperial
                                          << kSmallStand << 10.0;
    // The lower end is zero, not minLimit: 0.2 in/min is 5.08 mm/min, under the metric minimum of
    // 10, and it stays 5.08.
    QTest::newRow("slow speed is not raised to the minimum")
        << 0.2 << Quantity::Speed << UnitSystem::Metric << kSmallStand << 0.2 * 25.4;
    // 20 in is 508 mm, more than either stand's travel, so this row and the next end at 300 and
    // 500, each at its own stand's bound.
    QTest::newRow("20 in on a 300 mm stand") << 20.0 << Quantity::Length << UnitSystem::Metric
                                             << kSmallStand << 300.0;
    QTest::newRow("20 in on a 500 mm stand") << 20.0 << Quantity::Length << UnitSystem::Metric
                                             << kLargeStand << 500.0;
    QTest::newRow("600 mm on a 500 mm stand") << 600.0 << Quantity::Length << UnitSystem::Imperial
                                              << kLargeStand << 19.0;
    // -5 mm would be about -0.2 in. QCOMPARE's tolerance for doubles is relative, so an expected
    // 0.0 accepts nothing but zero.
    QTest::newRow("negative becomes zero") << -5.0 << Quantity::Length << UnitSystem::Imperial
                                           << kSmallStand << 0.0;
    QTest::newRow("time keeps its value") << 42.5 << Quantity::Time << UnitSystem::Imperial
                                          << kSmallStand << 42.5;
    QTest::newRow("time clamps at 300 s") << 301.0 << Quantity::Time << UnitSystem::Metric
                                          << kSmallStand << 300.0;
    QTest::newRow("percent clamps at 2.5") << 3.0 << Quantity::Percent << UnitSystem::Metric
                                           << kSmallStand << 2.5;
    // For an Unknown target the factor and the bound are chosen apart: force is multiplied as if
    // for metric, 10 * 4.44822 = 44.4822, but held to the imperial bound.
    QTest::newRow("unknown target: force as metric, imperial bound")
        << 10.0 << Quantity::Force << UnitSystem::Unknown << kSmallStand << 44.4822;
    // 30 lbf would be 133.4 N: the bound must be the imperial 112, not the metric 500.
    QTest::newRow("unknown target: force clamped at the imperial bound")
        << 30.0 << Quantity::Force << UnitSystem::Unknown << kSmallStand << 112.0;
    // Length goes the other way from force here: it is divided, 254 / 25.4 = 10.
    QTest::newRow("unknown target: length as imperial")
        << 254.0 << Quantity::Length << UnitSystem::Unknown << kSmallStand << 10.0;
}

void TestStandCodec::convertAndClamp()
{
    QFETCH(double, value);
    QFETCH(Quantity, quantity);
    QFETCH(UnitSystem, target);
    QFETCH(StandInfo, stand);
    QFETCH(double, expected);

    // The list holds pointers, so the result is written into value itself.
    convertAndClampValues({{&value, quantity}}, target, stand);
    QCOMPARE(value, expected);
}

void TestStandCodec::convertAndClampWalksTheWholeList()
{
    // Each entry needs its own factor: 254 / 25.4 = 10, 50.8 / 25.4 = 2 and 100 / 4.44822 = 22.48.
    // None reaches its bound, so an entry the walk missed would keep its starting number and fail.
    double speed = 254.0;
    double distance = 50.8;
    double force = 100.0;
    convertAndClampValues({{&speed, Quantity::Speed}, {&distance, Quantity::Length}, {&force, Quantity::Force}},
                          UnitSystem::Imperial, kSmallStand);
    QCOMPARE(speed, 10.0);
    QCOMPARE(distance, 2.0);
    QCOMPARE(force, 22.48090247334889);
}

void TestStandCodec::convertLengthsDoesNotClamp()
{
    double a = 100.0;
    double b = -1.0;
    // No stand is passed in, so there is no travel to hold to: 100 in becomes 2540 mm, past both
    // stand constants, and a negative length keeps its sign.
    convertLengths({&a, &b}, UnitSystem::Metric);
    QCOMPARE(a, 2540.0);
    QCOMPARE(b, -25.4);
    // An Unknown target converts lengths as imperial, 2540 / 25.4 = 100, which undoes the call
    // above for a.
    convertLengths({&a}, UnitSystem::Unknown);
    QCOMPARE(a, 100.0);
}

void TestStandCodec::formatting_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    // The texts are made while the table is filled; formatting() only compares them.
    QTest::newRow("value with unit") << valueWithUnit(12.5, "mm", QLocale::c()) << "12.5 mm";
    QTest::newRow("six significant digits") << valueWithUnit(22.48090247334889, "lbf", QLocale::c()) << "22.4809 lbf";
    QTest::newRow("large value in exponent form") << valueWithUnit(2e6, "N", QLocale::c()) << "2e+06 N";
    QTest::newRow("small value in exponent form") << valueWithUnit(0.00001, "s", QLocale::c()) << "1e-05 s";
    QTest::newRow("trailing zeros dropped") << valueWithUnit(300.0, "mm/min", QLocale::c()) << "300 mm/min";
    QTest::newRow("decimal comma of the locale") << valueWithUnit(12.5, "mm", QLocale(QLocale::Polish)) << "12,5 mm";
    QTest::newRow("minutes seconds millis") << formatMilliseconds(61234, "mm:ss:zzz") << "01:01:234";
    // With no hour field in the pattern the minutes run on: 3661005 ms is 61 min, 1 s and 5 ms,
    // not 01:01:005.
    QTest::newRow("minutes past an hour") << formatMilliseconds(3661005, "mm:ss:zzz") << "61:01:005";
    QTest::newRow("minutes past an hour, point") << formatMilliseconds(3661005, "mm:ss.zzz")
                                                 << "61:01.005";
    // 86400005 ms is one day and 5 ms, and the hour field starts over after 24 h, so only the 5 ms
    // show.
    QTest::newRow("wraps after a day") << formatMilliseconds(24 * 3600 * 1000 + 5, "hh:mm:ss:zzz")
                                       << "00:00:00:005";
}

void TestStandCodec::formatting()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestStandCodec::metaTypes()
{
    // A lookup by name finds a type only once that name is registered, so this call has to come
    // first.
    registerCodecMetaTypes();

    QCOMPARE(QMetaType::type("UnitSystem"), qMetaTypeId<UnitSystem>());
    QCOMPARE(QMetaType::type("Ryn::StandInfo"), qMetaTypeId<StandInfo>());
    // String-based connections name the record without its namespace.
    QCOMPARE(QMetaType::type("StandInfo"), qMetaTypeId<StandInfo>());

    const QVariant unitSystem = QVariant::fromValue(UnitSystem::Imperial);
    QCOMPARE(unitSystem.value<UnitSystem>(), UnitSystem::Imperial);
    const QVariant stand = QVariant::fromValue(kLargeStand);
    QCOMPARE(stand.value<StandInfo>(), kLargeStand);
}

void TestStandCodec::lastStandInfoGetter()
{
    LastStandInfoGetter getter;
    const IStandInfoGetter& reader = getter;
    // Before a stand has been set, the getter already answers with a record equal to the small
    // stand, so limits can be worked out from the start.
    QCOMPARE(reader.standInfo(), kSmallStand);
    getter.setStandInfo(kLargeStand);
    QCOMPARE(reader.standInfo(), kLargeStand);
}

QTEST_GUILESS_MAIN(TestStandCodec)
#include "tst_standcodec.moc"
