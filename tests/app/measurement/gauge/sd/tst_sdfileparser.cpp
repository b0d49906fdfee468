/*
 * Checks how the lines of a gauge report become a unit and timed samples, and how seconds text
 * becomes whole milliseconds. The files rows feed parseSdFile and compare its result as text,
 * flattened by samplesOf; refusal is an empty optional. The conversion has its own table and a
 * sweep over three-decimal times, because sample times are multiples of the converted TIME and an
 * error of 1 ms there would grow along the table.
 */
#include "app/measurement/gauge/sd/SdFileParser.h"

#include <QtTest>

using Ryn::Fg::Sd::parseSdFile;
using Ryn::Fg::Sd::secondsTextToMs;

namespace {

// "time/value" per sample, so a row reads as the file does.
QStringList samplesOf(const Ryn::Fg::Sd::SdFileData& data)
{
    QStringList samples;
    for (const auto& s : data.samples)
        samples << QStringLiteral("%1/%2").arg(s.timeMs).arg(s.value);
    return samples;
}

// The SMP. heading ends the header; the lines after it hold a number, a tab and the value. Rows
// append this table to different headers, so a change in the times comes from the header alone.
const QByteArrayList kThreeSamples{"SMP.\tVALUE", "1\t1.5", "2\t-2.25", "3\t3"};

} // namespace

// QTest runs files and seconds once per row that the slot of the same name with _data adds.
class TestSdFileParser : public QObject
{
    Q_OBJECT

private slots:
    void files_data();
    void files();
    void seconds_data();
    void seconds();
    void everyThreeDecimalTimeIsExact();
};

// The values streamed into a row must follow the column order below, in exactly these types.
void TestSdFileParser::files_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QStringList>("samples");

    const QStringList none;
    const QStringList timed{"100/1.5", "200/-2.25", "300/3"};
    // Without a usable interval the samples are kept, all at time 0.
    const QStringList untimed{"0/1.5", "0/-2.25", "0/3"};
    const QByteArrayList autoHeader{"*** STATS REPORT ***", "TIME: 0.1 s", "MODE: AUTO", "UNIT: N"};

    // No lines at all is an accepted file, not a refused one.
    QTest::newRow("no lines") << QByteArrayList() << true << QByteArray() << none;
    // Unrelated header lines pass, even a blank one or one with two colons. At 0.1 s the first
    // sample lies at 100 ms, not at 0.
    QTest::newRow("gauge report, timed")
        << autoHeader + QByteArrayList{"COUNT: 3", "MAX: 0", "", "free: text: here"} + kThreeSamples
        << true << QByteArray("N") << timed;
    QTest::newRow("header only") << autoHeader << true << QByteArray("N") << none;
    QTest::newRow("SMP. line last: no samples")
        << autoHeader + QByteArrayList{"SMP.\tVALUE"} << true << QByteArray("N") << none;
    QTest::newRow("MANUAL: every time 0")
        << QByteArrayList{"TIME: 0.1", "MODE: MANUAL"} + kThreeSamples << true << QByteArray()
        << untimed;
    QTest::newRow("no MODE: every time 0")
        << QByteArrayList{"TIME: 0.1"} + kThreeSamples << true << QByteArray() << untimed;
    QTest::newRow("MODE without TIME: every time 0")
        << QByteArrayList{"MODE: AUTO"} + kThreeSamples << true << QByteArray() << untimed;
    // Keys are case-sensitive: this header has no mode, so its TIME goes unused.
    QTest::newRow("lower-case mode is no MODE line")
        << QByteArrayList{"TIME: 0.1", "mode: AUTO"} + kThreeSamples << true << QByteArray()
        << untimed;
    QTest::newRow("manual in lower case is another mode")
        << QByteArrayList{"TIME: 0.1", "MODE: manual"} + kThreeSamples << true << QByteArray()
        << timed;
    // TIME: 9 would give 9000, 18000 and 27000; the later 0.1 s replaces it, as kgf replaces lbf.
    QTest::newRow("TIMEBASE counts as TIME, UNITS as UNIT, later lines win")
        << QByteArrayList{"UNIT: lbf", "TIME: 9", "MODE: AUTO", "TIMEBASE: 0.1 s", "UNITS: kgf"}
               + kThreeSamples
        << true << QByteArray("kgf") << timed;
    QTest::newRow("1.005 s is 1005 ms")
        << QByteArrayList{"TIME: 1.005", "MODE: AUTO", "SMP.", "1\t1", "2\t2"} << true
        << QByteArray() << QStringList{"1005/1", "2010/2"};
    // Truncation comes before multiplication: 2 * 25 is 50, while 2 * 25.5 would give 51.
    QTest::newRow("0.0255 s truncates to 25 ms")
        << QByteArrayList{"TIME: 0.0255 s", "MODE: AUTO", "SMP.", "1\t1", "2\t2"} << true
        << QByteArray() << QStringList{"25/1", "50/2"};
    QTest::newRow("third field ignored")
        << QByteArrayList{"SMP.", "1\t4.5\tpeak"} << true << QByteArray() << QStringList{"0/4.5"};
    // The leading space leaves the parser in the header, so the line after it is no sample either
    // and the file still passes.
    QTest::newRow("SMP. must begin the line")
        << QByteArrayList{" SMP.", "1\t4.5"} << true << QByteArray() << none;

    // Refused files.
    QTest::newRow("TIME with two colons") << QByteArrayList{"TIME: 10:00"} << false
                                          << QByteArray() << none;
    QTest::newRow("UNIT without colon") << QByteArrayList{"UNIT N"} << false << QByteArray()
                                        << none;
    QTest::newRow("TIME not a number") << QByteArrayList{"TIME: fast"} << false << QByteArray()
                                       << none;
    QTest::newRow("TIME empty") << QByteArrayList{"TIME:"} << false << QByteArray() << none;
    QTest::newRow("negative TIME") << QByteArrayList{"TIME: -0.1", "MODE: AUTO"} << false
                                   << QByteArray() << none;
    // 2147483.648 s is 2147483648 ms, one more than a signed 32-bit integer holds.
    QTest::newRow("TIME beyond 32 bits of ms")
        << QByteArrayList{"TIME: 2147483.648", "MODE: AUTO"} << false << QByteArray() << none;
    // The interval itself fits with 1073741824 ms; twice that, for the second sample, is
    // 2147483648 and does not.
    QTest::newRow("sample time beyond 32 bits")
        << QByteArrayList{"TIME: 1073741.824", "MODE: AUTO", "SMP.", "1\t1", "2\t2"} << false
        << QByteArray() << none;
    // A blank line is accepted in the header but refuses the file inside the table.
    QTest::newRow("empty sample line") << QByteArrayList{"SMP.", "1\t1", ""} << false
                                       << QByteArray() << none;
    QTest::newRow("four fields") << QByteArrayList{"SMP.", "1\t1\t2\t3"} << false << QByteArray()
                                 << none;
    QTest::newRow("value with a unit") << QByteArrayList{"SMP.", "1\t1.5 N"} << false
                                       << QByteArray() << none;
    QTest::newRow("value not finite") << QByteArrayList{"SMP.", "1\tnan"} << false
                                      << QByteArray() << none;
    // Each value is finite, but 2e308 exceeds the largest double, about 1.8e308.
    QTest::newRow("values whose sum is not finite")
        << QByteArrayList{"SMP.", "1\t1e308", "2\t1e308"} << false << QByteArray() << none;
}

void TestSdFileParser::files()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(bool, parsed);
    QFETCH(QByteArray, unit);
    QFETCH(QStringList, samples);

    const auto data = parseSdFile(lines);
    QCOMPARE(data.has_value(), parsed);
    // Reached without data only where refusal was expected, since a mismatch has already left the
    // test.
    if (!data)
        return;
    QCOMPARE(data->unit, unit);
    QCOMPARE(samplesOf(*data), samples);
}

void TestSdFileParser::seconds_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("ms"); // -1: refused

    QTest::newRow("0.1") << QByteArray("0.1") << 100;
    QTest::newRow("1.005") << QByteArray("1.005") << 1005;
    QTest::newRow("0.0255 truncated") << QByteArray("0.0255") << 25;
    QTest::newRow("0.0009 truncated to 0") << QByteArray("0.0009") << 0;
    QTest::newRow("integer seconds") << QByteArray("12") << 12000;
    QTest::newRow("plus sign, no leading digit") << QByteArray("+.5") << 500;
    QTest::newRow("exponent") << QByteArray("1.5e-2") << 15;
    QTest::newRow("large exponent") << QByteArray("2E3") << 2000000;
    // A minus sign alone does not refuse the text; a nonzero negative does.
    QTest::newRow("minus zero") << QByteArray("-0") << 0;
    QTest::newRow("largest") << QByteArray("2147483.647") << 2147483647;
    QTest::newRow("one past largest") << QByteArray("2147483.648") << -1;
    QTest::newRow("huge") << QByteArray("1e30") << -1;
    QTest::newRow("negative") << QByteArray("-0.001") << -1;
    // Would truncate to 0, so the sign has to be judged before truncation.
    QTest::newRow("negative below 1 ms") << QByteArray("-0.0001") << -1;
    QTest::newRow("inf") << QByteArray("inf") << -1;
    QTest::newRow("comma decimal") << QByteArray("0,1") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

void TestSdFileParser::seconds()
{
    QFETCH(QByteArray, text);
    QFETCH(int, ms);
    // Negative times are refused, so -1 cannot be mistaken for a converted value.
    QCOMPARE(secondsTextToMs(text).value_or(-1), ms);
}

void TestSdFileParser::everyThreeDecimalTimeIsExact()
{
    // Products such as 1.005 * 1000 fall just below the whole number in
    // binary floating point; the digits must not.
    for (int ms = 1; ms <= 99999; ++ms) {
        // 1005 becomes "1.005" and 7 becomes "0.007"; without the padding 7 would read "0.7",
        // which is 700 ms.
        const QByteArray text = QByteArray::number(ms / 1000) + '.'
                                + QByteArray::number(ms % 1000).rightJustified(3, '0');
        // An empty optional compares unequal to a number, so a refusal fails here too.
        if (secondsTextToMs(text) != ms)
            QFAIL(text.constData());
    }
}

// Needs no display: the parser works on byte arrays, without widgets.
QTEST_GUILESS_MAIN(TestSdFileParser)
#include "tst_sdfileparser.moc"
