/*
 * Checks how measurement times are written to and read from text, and the wording of error
 * messages and axis labels. A format is a number that has a text of its own, such as mm:ss:zzz;
 * writing takes the number and reading takes the text. Reading gives an optional, empty when the
 * cell is refused. The round-trip test joins both directions, so a change to one of them has to
 * keep the other in step.
 */
#include "app/measurement/results/MorvaneDataErrorDescriptor.h"
#include "app/measurement/results/TimeFormat.h"
#include "app/measurement/results/UnitLabels.h"

#include <QtTest>

using Ryn::CSV::TimeFormat;

class TestTimeFormat : public QObject
{
    Q_OBJECT

private slots:
    void formatTexts();
    void writesTimes_data();
    void writesTimes();
    void readsTimes_data();
    void readsTimes();
    void writtenClockTimesReadBack_data();
    void writtenClockTimesReadBack();
    void errorTexts();
    void labels();
};

void TestTimeFormat::formatTexts()
{
    QCOMPARE(Ryn::CSV::timeFormatText(Ryn::CSV::ClockColon), QStringLiteral("mm:ss:zzz"));
    QCOMPARE(Ryn::CSV::timeFormatText(Ryn::CSV::ClockPoint), QStringLiteral("mm:ss.zzz"));
    QCOMPARE(Ryn::CSV::timeFormatText(Ryn::CSV::Milliseconds), QStringLiteral("ms"));
    // A number outside the enumeration has no text, and gives an empty string.
    QCOMPARE(Ryn::CSV::timeFormatText(TimeFormat(7)), QString());
}

void TestTimeFormat::writesTimes_data()
{
    QTest::addColumn<uint>("msecs");
    // The format travels as its plain int, a type QFETCH already knows, and is cast back in the
    // test: 0 is the colon clock, 1 the point clock, 2 milliseconds.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");

    // 61005 ms is 1 minute (60000), 1 second (1000) and 5 ms. The milliseconds are padded to three
    // digits.
    QTest::newRow("colon") << 61005u << 0 << "01:01:005";
    QTest::newRow("point") << 61005u << 1 << "01:01.005";
    QTest::newRow("ms") << 61005u << 2 << "61005";
    QTest::newRow("zero") << 0u << 0 << "00:00:000";
    // An hour or more counts on in minutes instead of starting again at 00.
    QTest::newRow("past an hour, colon") << 3661005u << 0 << "61:01:005";
    QTest::newRow("past an hour, point") << 3661005u << 1 << "61:01.005";
    // Fits the unsigned argument but is beyond the largest qint32, 2147483647.
    QTest::newRow("ms keeps large times") << 4000000000u << 2 << "4000000000";
}

void TestTimeFormat::writesTimes()
{
    QFETCH(uint, msecs);
    QFETCH(int, format);
    QFETCH(QString, text);
    QCOMPARE(Ryn::CSV::formatTime(msecs, TimeFormat(format)), text);
}

// A known format is binding: a point clock under the colon format is refused. With an empty or
// unknown format the cell itself decides, and both a whole number and a clock are accepted.
void TestTimeFormat::readsTimes_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("msecs");  // -1: refused

    QTest::newRow("colon clock") << "01:01:005" << "mm:ss:zzz" << 61005;
    QTest::newRow("point cell in colon format") << "01:01.005" << "mm:ss:zzz" << -1;
    QTest::newRow("point clock") << "01:01.005" << "mm:ss.zzz" << 61005;
    QTest::newRow("ms") << "61005" << "ms" << 61005;
    QTest::newRow("fraction in ms") << "1.5" << "ms" << -1;
    QTest::newRow("negative ms") << "-5" << "ms" << -1;
    // One more than the largest qint32, so it is refused rather than wrapped to a negative time.
    QTest::newRow("beyond 32 bits") << "2147483648" << "ms" << -1;
    QTest::newRow("no format, integer") << "250" << "" << 250;
    QTest::newRow("no format, clock") << "00:01:000" << "" << 1000;
    QTest::newRow("unknown format, clock") << "00:01:000" << "s" << 1000;
    QTest::newRow("no format, text") << "abc" << "" << -1;
    QTest::newRow("minutes past 59, colon") << "61:01:005" << "mm:ss:zzz" << 3661005;
    QTest::newRow("minutes past 59, point") << "61:01.005" << "mm:ss.zzz" << 3661005;
    QTest::newRow("three-digit minutes") << "100:00:000" << "mm:ss:zzz" << 6000000;
    // Seconds stop at 59, while minutes have no such limit, as the rows above show.
    QTest::newRow("seconds past 59") << "01:60:000" << "mm:ss:zzz" << -1;
    QTest::newRow("short milliseconds") << "01:01:05" << "mm:ss:zzz" << -1;
    QTest::newRow("format is case-sensitive") << "61005" << "MS" << 61005;
}

void TestTimeFormat::readsTimes()
{
    QFETCH(QString, cell);
    QFETCH(QString, format);
    QFETCH(int, msecs);
    // The optional keeps a refused cell apart from a time of 0, which is valid.
    const std::optional<qint32> parsed = Ryn::CSV::parseTime(cell, format);
    if (msecs < 0)
        QVERIFY(!parsed);
    else
        QCOMPARE(parsed, std::optional<qint32>(msecs));
}

void TestTimeFormat::writtenClockTimesReadBack_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<uint>("msecs");
    // The values sit around the turns of the clock: 59999 is 00:59:999, 3599999 is 59:59:999,
    // 3600000 is 60:00:000, and a day and 5 ms is 1440:00:005. All of them fit a qint32, which the
    // cast in the test relies on.
    for (const uint msecs : {0u, 59999u, 3599999u, 3600000u, 86400000u + 5u}) {
        // The value is part of the name, so a failure tells which time did not come back.
        QTest::addRow("colon %u", msecs) << 0 << msecs;
        QTest::addRow("point %u", msecs) << 1 << msecs;
    }
}

void TestTimeFormat::writtenClockTimesReadBack()
{
    QFETCH(int, format);
    QFETCH(uint, msecs);
    const QString text = Ryn::CSV::formatTime(msecs, TimeFormat(format));
    QCOMPARE(Ryn::CSV::parseTime(text, Ryn::CSV::timeFormatText(TimeFormat(format))),
             std::optional<qint32>(static_cast<qint32>(msecs)));
}

void TestTimeFormat::errorTexts()
{
    QCOMPARE(MorvaneDataErrorDescriptor::invalidFieldsCount(2, 1),
             QStringLiteral("Invalid fields count: expected 2, got 1"));
    QCOMPARE(MorvaneDataErrorDescriptor::timeParseError("x"), QStringLiteral("Could not parse time: x"));
    QCOMPARE(MorvaneDataErrorDescriptor::forceParseError("x"), QStringLiteral("Could not parse force: x"));
    QCOMPARE(MorvaneDataErrorDescriptor::positionParseError("x"),
             QStringLiteral("Could not parse position: x"));
    QCOMPARE(MorvaneDataErrorDescriptor::distanceParseError("x"),
             QStringLiteral("Could not parse distance: x"));
    // The previous time comes first, then the current one. The message contains HTML line breaks,
    // which are part of the compared text.
    QCOMPARE(MorvaneDataErrorDescriptor::timeOrderError("00:00:200", "00:00:100"),
             QStringLiteral("Time has value which is smaller than previous record:<br>previous = "
                            "00:00:200,<br>current = 00:00:100"));
}

void TestTimeFormat::labels()
{
    QCOMPARE(Ryn::labelWithUnit("Force", "N"), QStringLiteral("Force [N]"));
    // An empty unit keeps its brackets.
    QCOMPARE(Ryn::labelWithUnit("Force", ""), QStringLiteral("Force []"));
    QCOMPARE(Ryn::forceLabel(UnitSystem::Metric), QStringLiteral("Force [N]"));
    QCOMPARE(Ryn::forceLabel(UnitSystem::Imperial), QStringLiteral("Force [lbf]"));
    // An unknown unit system gets the same force label as the imperial one.
    QCOMPARE(Ryn::forceLabel(UnitSystem::Unknown), QStringLiteral("Force [lbf]"));
    QCOMPARE(Ryn::positionLabel(UnitSystem::Metric), QStringLiteral("Position [mm]"));
    QCOMPARE(Ryn::distanceLabel(UnitSystem::Imperial), QStringLiteral("Distance [in]"));
    QCOMPARE(Ryn::forceLabelWithUnitText("kgf"), QStringLiteral("Force [kgf]"));
    QCOMPARE(Ryn::timeLabel(), QStringLiteral("Time"));
}

// Needs no display, as the tests only compare texts and numbers.
QTEST_GUILESS_MAIN(TestTimeFormat)
#include "tst_timeformat.moc"
