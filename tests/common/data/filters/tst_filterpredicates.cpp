/*
 * Data-driven checks of the value predicates behind column filters: a table row names a filter
 * kind, an operator, its operands, a candidate value and the expected verdict. One helper builds
 * the matching filter from generic QVariant operands, so a single test body serves the whole
 * table. Many rows are chosen so that a failed conversion, which Qt turns into 0 or a null date,
 * would satisfy the comparison if the filter ignored the failure. A second table feeds an invalid
 * QVariant to the nine kinds. Qt Test runs a function ending in _data first and then calls its
 * partner once per row.
 */
#include "common/data/filters/BoolFilter.h"
#include "common/data/filters/DateFilter.h"
#include "common/data/filters/DoubleFilter.h"
#include "common/data/filters/EnumFilter.h"
#include "common/data/filters/FilterOperators.h"
#include "common/data/filters/FloatFilter.h"
#include "common/data/filters/Int32Filter.h"
#include "common/data/filters/StringFilter.h"
#include "common/data/filters/TimeFilter.h"
#include "common/data/filters/Uint32Filter.h"

#include <QtTest>

#include <limits>
#include <memory>

using namespace Common::Filters;

namespace {

// Plain ints, because the op column and the filter constructors take int; that also lets rows pass
// a number outside the enumeration, such as 4.
constexpr int kBetween = int(CompareOperator::Between);
constexpr int kLess = int(CompareOperator::Less);
constexpr int kGreater = int(CompareOperator::Greater);
constexpr int kEqual = int(CompareOperator::Equal);

// Converts the operands to the type the chosen filter takes. An invalid QVariant becomes that
// type's default: 0, a null date or time, an empty string or false. The text, enum and bool kinds
// ignore second, and an unknown kind gives nullptr, which the callers check before use.
std::unique_ptr<IFilter> makeFilter(const QString &kind, int op, const QVariant &first,
                                    const QVariant &second)
{
    if (kind == "int")
        return std::make_unique<Int32Filter>(op, first.toInt(), second.toInt());
    if (kind == "uint")
        return std::make_unique<Uint32Filter>(op, first.toUInt(), second.toUInt());
    if (kind == "float")
        return std::make_unique<FloatFilter>(op, first.toFloat(), second.toFloat());
    if (kind == "double")
        return std::make_unique<DoubleFilter>(op, first.toDouble(), second.toDouble());
    if (kind == "date")
        return std::make_unique<DateFilter>(op, first.toDate(), second.toDate());
    if (kind == "time")
        return std::make_unique<TimeFilter>(op, first.toTime(), second.toTime());
    if (kind == "text")
        return std::make_unique<StringFilter>(op, first.toString());
    // The enum filter takes a flag instead of an operator: op 0 means equal, and any other number
    // means not equal.
    if (kind == "enum")
        return std::make_unique<EnumFilter>(first.toString(), op == 0);
    // Neither op nor second plays a part here; first alone says whether true or false is wanted.
    if (kind == "bool")
        return std::make_unique<BoolFilter>(first.toBool());
    return nullptr;
}

} // namespace

// Qt Test finds the tests through the private slots, so a new test must be declared there to run.
class TestFilterPredicates : public QObject
{
    Q_OBJECT

private slots:
    void accept_data();
    void accept();
    void invalidValueRejectedByEveryKind_data();
    void invalidValueRejectedByEveryKind();
};

void TestFilterPredicates::accept_data()
{
    // The names and types here must match the QFETCH lines in accept(), and each row must stream
    // its values in this same order.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("op");
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("second");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");

    // Fills the second operand where the operator has no use for it; makeFilter turns it into a
    // default value.
    const QVariant none;
    // The return type is spelled out because plain deduction would drop the reference, and
    // QTestData cannot be copied.
    auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };

    // Numbers: Between is inclusive, the other operators use the first value.
    row("double between lower bound") << "double" << kBetween << QVariant(10.0) << QVariant(20.0) << QVariant(10.0) << true;
    row("double between upper bound") << "double" << kBetween << QVariant(10.0) << QVariant(20.0) << QVariant(20.0) << true;
    row("double between below") << "double" << kBetween << QVariant(10.0) << QVariant(20.0) << QVariant(9.999) << false;
    row("double between above") << "double" << kBetween << QVariant(10.0) << QVariant(20.0) << QVariant(20.001) << false;
    row("double lower than bound") << "double" << kLess << QVariant(10.0) << none << QVariant(10.0) << false;
    // The candidate is an int while the filter holds doubles, so this row also covers numeric
    // conversion: -3 becomes -3.0, which is below 10.
    row("double lower than") << "double" << kLess << QVariant(10.0) << none << QVariant(-3) << true;
    row("double greater than bound") << "double" << kGreater << QVariant(10.0) << none << QVariant(10.0) << false;
    // 50 lies outside 10 to 11, so the row would fail if the second operand were treated as an
    // upper bound.
    row("double greater ignores second") << "double" << kGreater << QVariant(10.0) << QVariant(11.0) << QVariant(50.0) << true;
    row("double equal") << "double" << kEqual << QVariant(2.5) << none << QVariant(2.5) << true;
    row("double from text") << "double" << kBetween << QVariant(10.0) << QVariant(20.0) << QVariant("15.5") << true;
    // The comma makes the conversion fail and yield 0, which lies well inside the range. Only a
    // filter that checks the conversion result rejects it.
    row("double from bad text") << "double" << kBetween << QVariant(-1e9) << QVariant(1e9) << QVariant("12,5") << false;
    // Same trap as above: empty text converts to 0, and 0 is lower than 10.
    row("double from empty text") << "double" << kLess << QVariant(10.0) << none << QVariant("") << false;
    // Comparisons with NaN are false, so a filter written as "reject if below or above" would let
    // it through; the range test has to be phrased as "accept if inside".
    row("double NaN outside every range") << "double" << kBetween << QVariant(-1e9) << QVariant(1e9) << QVariant(std::numeric_limits<double>::quiet_NaN()) << false;
    // 5 is both between 0 and 100 and greater than 0, so falling back to Between or Greater for an
    // unknown operator would show up as a wrong acceptance.
    row("double unknown operator") << "double" << 4 << QVariant(0.0) << QVariant(100.0) << QVariant(5.0) << false;
    row("int from text") << "int" << kEqual << QVariant(7) << none << QVariant("7") << true;
    // Cutting the text down to 7 would make it equal to the operand; the text has to be a whole
    // number as it stands.
    row("int from decimal text") << "int" << kEqual << QVariant(7) << none << QVariant("7.5") << false;
    // A failed conversion gives 0, which is greater than -100, so the failure itself must cause
    // the rejection.
    row("int from word") << "int" << kGreater << QVariant(-100) << none << QVariant("seven") << false;
    row("int between") << "int" << kBetween << QVariant(-5) << QVariant(5) << QVariant(-5) << true;
    // 4294967295 is the largest 32-bit unsigned value. Read as a signed number it would be -1 and
    // would not be greater than 10.
    row("uint compares unsigned") << "uint" << kGreater << QVariant(10u) << none << QVariant("4294967295") << true;
    // Text with a minus sign does not convert to unsigned and yields 0, which is lower than 10;
    // the row passes only if the failed conversion is noticed.
    row("uint from negative text") << "uint" << kLess << QVariant(10u) << none << QVariant("-1") << false;
    row("float between") << "float" << kBetween << QVariant(0.5f) << QVariant(1.5f) << QVariant(1.0) << true;
    row("float lower than") << "float" << kLess << QVariant(0.5f) << none << QVariant("0.75") << false;

    // Dates and times.
    const QDate jan31(2024, 1, 31);
    row("date later than same day") << "date" << kGreater << QVariant(jan31) << none << QVariant(jan31) << false;
    // The step crosses a month end, so comparing day numbers alone (1 against 31) would give the
    // wrong answer.
    row("date later than next day") << "date" << kGreater << QVariant(jan31) << none << QVariant(QDate(2024, 2, 1)) << true;
    row("date earlier than") << "date" << kLess << QVariant(jan31) << none << QVariant(QDate(2024, 1, 30)) << true;
    row("date from ISO text") << "date" << kEqual << QVariant(jan31) << none << QVariant("2024-01-31") << true;
    // The time of day is dropped: 23:59 on 2 February still counts as the upper bound day,
    // although it is later than that day's midnight.
    row("date from date-time") << "date" << kBetween << QVariant(jan31) << QVariant(QDate(2024, 2, 2)) << QVariant(QDateTime(QDate(2024, 2, 2), QTime(23, 59))) << true;
    // Empty text gives a null QDate, which Qt orders before valid dates, so without a validity
    // check it would pass as earlier than 31 January.
    row("date empty text") << "date" << kLess << QVariant(jan31) << none << QVariant("") << false;
    // QVariant reads dates from text in ISO order, year first. The day written here is earlier
    // than the bound, so both a lenient parser and an unchecked null date would accept it wrongly.
    row("date bad text") << "date" << kLess << QVariant(jan31) << none << QVariant("31-01-2023") << false;
    const QTime noon(12, 0);
    // Equality covers milliseconds: 12:00:00.500 is half a second off noon and does not match.
    row("time equal to the ms") << "time" << kEqual << QVariant(noon) << none << QVariant(QTime(12, 0, 0, 500)) << false;
    row("time equal") << "time" << kEqual << QVariant(noon) << none << QVariant(QTime(12, 0)) << true;
    row("time between inclusive") << "time" << kBetween << QVariant(noon) << QVariant(QTime(13, 0)) << QVariant(QTime(13, 0)) << true;
    // One millisecond past the inclusive upper bound is already outside.
    row("time between above") << "time" << kBetween << QVariant(noon) << QVariant(QTime(13, 0)) << QVariant(QTime(13, 0, 0, 1)) << false;
    row("time from text") << "time" << kLess << QVariant(noon) << none << QVariant("11:59:59.999") << true;
    // An unreadable time becomes a null QTime, which sorts before noon and must be rejected for
    // being invalid, not compared.
    row("time bad text") << "time" << kLess << QVariant(noon) << none << QVariant("later") << false;

    // Texts: case-sensitive; an empty pattern matches everything but Equal.
    const int startsWith = int(TextOperator::StartsWith);
    const int endsWith = int(TextOperator::EndsWith);
    const int contains = int(TextOperator::Contains);
    const int equal = int(TextOperator::Equal);
    row("starts with") << "text" << startsWith << QVariant("Te") << none << QVariant("Test") << true;
    row("starts with other case") << "text" << startsWith << QVariant("Te") << none << QVariant("test") << false;
    row("ends with") << "text" << endsWith << QVariant("st") << none << QVariant("Test") << true;
    row("ends with other case") << "text" << endsWith << QVariant("ST") << none << QVariant("Test") << false;
    row("contains") << "text" << contains << QVariant("es") << none << QVariant("Test") << true;
    // The number is matched through its text form, "1415", which contains "4".
    row("contains number text") << "text" << contains << QVariant("4") << none << QVariant(1415) << true;
    // The trailing space counts; texts are compared without trimming.
    row("equal") << "text" << equal << QVariant("Test") << none << QVariant("Test ") << false;
    row("empty pattern starts with") << "text" << startsWith << QVariant("") << none << QVariant("abc") << true;
    row("empty pattern contains") << "text" << contains << QVariant("") << none << QVariant("abc") << true;
    row("empty pattern equal to text") << "text" << equal << QVariant("") << none << QVariant("abc") << false;
    row("empty pattern equal to empty") << "text" << equal << QVariant("") << none << QVariant("") << true;
    row("empty text contains pattern") << "text" << contains << QVariant("a") << none << QVariant("") << false;
    // The value equals the pattern and would therefore satisfy any of the four text operators, so
    // a fallback to one of them cannot go unnoticed.
    row("text unknown operator") << "text" << 4 << QVariant("a") << none << QVariant("a") << false;

    // Enumerations (op 0 = equal, 1 = not equal) and yes/no.
    row("enum equal") << "enum" << 0 << QVariant("IN") << none << QVariant("IN") << true;
    row("enum equal other") << "enum" << 0 << QVariant("IN") << none << QVariant("OUT") << false;
    row("enum not equal") << "enum" << 1 << QVariant("IN") << none << QVariant("OUT") << true;
    row("enum not equal same") << "enum" << 1 << QVariant("IN") << none << QVariant("IN") << false;
    // Empty text is a real value that differs from "IN" and is accepted; an invalid QVariant is a
    // different case, covered by invalidValueRejectedByEveryKind().
    row("enum not equal empty text") << "enum" << 1 << QVariant("IN") << none << QVariant("") << true;
    row("yes") << "bool" << 0 << QVariant(true) << none << QVariant(true) << true;
    row("yes on false") << "bool" << 0 << QVariant(true) << none << QVariant(false) << false;
    row("no") << "bool" << 0 << QVariant(false) << none << QVariant(false) << true;
    // QVariant turns the text "false" into false, so it matches a filter that wants false,
    // although the text is not empty.
    row("no on text false") << "bool" << 0 << QVariant(false) << none << QVariant("false") << true;
    row("yes on int 1") << "bool" << 0 << QVariant(true) << none << QVariant(1) << true;
}

void TestFilterPredicates::accept()
{
    // QFETCH looks a column up by name and requires the exact type declared in accept_data().
    QFETCH(QString, kind);
    QFETCH(int, op);
    QFETCH(QVariant, first);
    QFETCH(QVariant, second);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);

    const auto filter = makeFilter(kind, op, first, second);
    // A misspelt kind in the table ends the row here, because QVERIFY returns from the function
    // before the null pointer is used.
    QVERIFY(filter);
    QCOMPARE(filter->accept(value), accepted);
}

// The operands are not columns here, as the test passes invalid ones. For "int" with Equal the
// bound becomes 0, and an unchecked invalid value would also convert to 0 and match; the text row
// works the same way with two empty strings, and the bool row with two false values.
void TestFilterPredicates::invalidValueRejectedByEveryKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("op");
    // Each predicate is set up so that it would accept an empty or default value.
    QTest::newRow("int") << "int" << kEqual;
    QTest::newRow("uint") << "uint" << kEqual;
    QTest::newRow("float") << "float" << kEqual;
    QTest::newRow("double") << "double" << kEqual;
    QTest::newRow("date") << "date" << kGreater;
    QTest::newRow("time") << "time" << kGreater;
    QTest::newRow("text") << "text" << int(TextOperator::Equal);
    QTest::newRow("enum not equal") << "enum" << 1;
    QTest::newRow("no") << "bool" << 0;
}

void TestFilterPredicates::invalidValueRejectedByEveryKind()
{
    QFETCH(QString, kind);
    QFETCH(int, op);
    const auto filter = makeFilter(kind, op, QVariant(), QVariant());
    QVERIFY(filter);
    // QVariant() holds no value, unlike QVariant(""), which a text filter with an empty pattern
    // does accept.
    QVERIFY(!filter->accept(QVariant()));
}

// A core application is enough, since the predicates need no widgets. The moc include that follows
// is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestFilterPredicates)
#include "tst_filterpredicates.moc"
