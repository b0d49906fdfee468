/*
 * Checks the CSV text helpers one call at a time, without reading or writing a file: metadata
 * escaping, header parsing, number parsing and formatting, and the test whether cells survive
 * being joined by a separator. Each test is a pair: the slot ending in _data fills a table, and Qt
 * Test then calls the slot without that ending once per row. The columns are tied to the QFETCH
 * calls by name and type, so both halves must change together. The number tests go through a
 * minimal line handler or a row iterator, because parsing and formatting are members of those base
 * classes.
 */
#include "common/data/csv/AbstractLineHandler.h"
#include "common/data/csv/CsvFormat.h"
#include "tests/common/data/csv/CsvTestSupport.h"

#include <QtTest>

using Common::CSV::escapeMetaValue;
using Common::CSV::unescapeMetaValue;

namespace {

// Gives the tests an object to call parseNumber on. The inherited constructor passes the decimal
// mode on, and the two overrides add nothing to the parsing.
class NumberReader : public Common::CSV::AbstractLineHandler
{
public:
    using AbstractLineHandler::AbstractLineHandler;
    bool handleLine(const QStringList&) override { return true; }
    QString errorText() const override { return {}; }
};

} // namespace

class TestCsvFormat : public QObject
{
    Q_OBJECT

private slots:
    void metaDataEscaping_data();
    void metaDataEscaping();
    void foreignEscapesStay_data();
    void foreignEscapesStay();
    void headerCells_data();
    void headerCells();
    void separatorOfHeader_data();
    void separatorOfHeader();
    void numbersFollowTheFileSeparator_data();
    void numbersFollowTheFileSeparator();
    void numbers_data();
    void numbers();
    void formattedNumbers_data();
    void formattedNumbers();
    void cellsSplitBack_data();
    void cellsSplitBack();
};

// The literals are C++ escaped too, so "\\n" here is a backslash and the letter n, two characters,
// and its escaped form has three.
void TestCsvFormat::metaDataEscaping_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << "Anna" << "Anna";
    // The folder holds a backslash before n and one before t. Without doubling they would read
    // back as a line feed and a tab.
    QTest::newRow("windows folder") << "C:\\new\\tests" << "C:\\\\new\\\\tests";
    QTest::newRow("line breaks and tab") << "a\r\nb\tc" << "a\\r\\nb\\tc";
    QTest::newRow("backslash before a letter") << "\\n" << "\\\\n";
    QTest::newRow("trailing backslash") << "end\\" << "end\\\\";
}

// Each row is checked in both directions, so what escaping writes is also what unescaping turns
// back into the same value.
void TestCsvFormat::metaDataEscaping()
{
    QFETCH(QString, value);
    QFETCH(QString, escaped);
    QCOMPARE(escapeMetaValue(value), escaped);
    QCOMPARE(unescapeMetaValue(escaped), value);
}

// These rows go in one direction only: "a\\xb" and "a\\" come through unescaping unchanged, but
// escaping would double their backslashes.
void TestCsvFormat::foreignEscapesStay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("unknown escape") << "a\\xb" << "a\\xb";
    QTest::newRow("backslash last") << "a\\" << "a\\";
    // The text is three backslashes and an n. The first two make one backslash, and the third
    // joins the n to make a line feed.
    QTest::newRow("escaped backslash then n") << "\\\\\\n" << "\\\n";
}

void TestCsvFormat::foreignEscapesStay()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QCOMPARE(unescapeMetaValue(text), value);
}

// The name is the trimmed text before the opening bracket, or the whole trimmed cell if there is
// none. A unit needs a closing bracket after the opening one; otherwise it is empty.
void TestCsvFormat::headerCells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::newRow("name and unit") << " Force [ N ] " << "Force" << "N";
    QTest::newRow("no unit") << " Time " << "Time" << "";
    QTest::newRow("unclosed") << "Force [N" << "Force" << "";
    // The only opening bracket is the last character, so the name keeps the "]N" before it and no
    // unit follows.
    QTest::newRow("reversed brackets") << "Force ]N[" << "Force ]N" << "";
    QTest::newRow("empty unit") << "Distance []" << "Distance" << "";
}

void TestCsvFormat::headerCells()
{
    QFETCH(QString, cell);
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QCOMPARE(Common::CSV::nameOfHeader(cell), name);
    QCOMPARE(Common::CSV::unitOfHeader(cell), unit);
}

// The separator is recognised by what ends the header line, so a header must close with one. An
// empty result means that the line does not tell its separator.
void TestCsvFormat::separatorOfHeader_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("separator");
    QTest::newRow("comma") << "Time [ms],Force [N]," << ";" << ",";
    QTest::newRow("semicolon") << "Time [ms];Force [N];" << "," << ";";
    QTest::newRow("tab") << "Time [ms]\tForce [N]\t" << "," << "\t";
    QTest::newRow("bar") << "Time [ms]|Force [N]|" << "," << "|";
    // The line also ends in a plain tab. The two-character separator has to win, or the cells
    // would keep a stray ";" as in "Time [ms];".
    QTest::newRow("default over its tab") << "Time [ms];\tForce [N];\t" << "," << ";\t";
    // "^" is found because it is the configured separator; "/" below is not configured and gives
    // an empty result.
    QTest::newRow("the system's own") << "Time [ms]^Force [N]^" << "^" << "^";
    QTest::newRow("no separator last") << "Time [ms];Force [N]" << "," << "";
    QTest::newRow("unknown separator") << "Time [ms]/Force [N]/" << "," << "";
    // An empty cell between two names makes the answer empty, although the line does end in ";".
    QTest::newRow("empty cell") << "Time [ms];;Force [N];" << "," << "";
    QTest::newRow("separator alone") << ";" << "," << "";
    QTest::newRow("empty") << "" << "," << "";
}

void TestCsvFormat::separatorOfHeader()
{
    QFETCH(QString, header);
    QFETCH(QString, configured);
    QFETCH(QString, separator);
    QCOMPARE(Common::CSV::separatorOfHeader(header, configured), separator);
}

// The separator found in the file overrules the decimal mode given to the constructor. In a comma
// file "1,5" is refused even in comma mode, while semicolon and tab files accept a decimal comma
// in dot mode.
void TestCsvFormat::numbersFollowTheFileSeparator_data()
{
    QTest::addColumn<bool>("dotDecimal");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::newRow("comma file in comma mode") << false << "," << "1,5" << false;
    QTest::newRow("comma file, point") << false << "," << "1.5" << true;
    QTest::newRow("semicolon file in dot mode") << true << ";" << "1,5" << true;
    QTest::newRow("semicolon file, point") << true << ";" << "1.5" << true;
    QTest::newRow("tab file in dot mode") << true << "\t" << "-0,25" << true;
}

void TestCsvFormat::numbersFollowTheFileSeparator()
{
    QFETCH(bool, dotDecimal);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(bool, isNumber);

    NumberReader reader(dotDecimal);
    // Has to come before parseNumber. Without this call the constructor's mode decides alone, as
    // in numbers(), where "12,50" is refused in dot mode.
    reader.useFileSeparator(separator);
    QCOMPARE(reader.parseNumber(text).has_value(), isNumber);
}

// The decimals column counts the digits written after the decimal mark, trailing zeros included:
// "12,50" has 2. For refused texts, value and decimals are fillers that numbers() does not
// compare.
void TestCsvFormat::numbers_data()
{
    QTest::addColumn<bool>("dotDecimal");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::newRow("comma mode") << false << "12,50" << true << 12.5 << 2;
    QTest::newRow("comma in dot mode") << true << "12,50" << false << 0.0 << 0;
    QTest::newRow("dot in dot mode") << true << "-0.125" << true << -0.125 << 3;
    QTest::newRow("no decimal point") << false << "7" << true << 7.0 << 0;
    // The exponent scales the value but not the count: "1.5e3" is 1500 with 1 decimal.
    QTest::newRow("exponent") << true << "1.5e3" << true << 1500.0 << 1;
    QTest::newRow("text") << false << "oops" << false << 0.0 << 0;
    QTest::newRow("nan") << true << "nan" << false << 0.0 << 0;
    QTest::newRow("infinity in comma mode") << false << "-inf" << false << 0.0 << 0;
    // The text is well formed but exceeds the range of a double, so it is refused instead of
    // becoming infinity.
    QTest::newRow("overflow") << false << "1,5e999" << false << 0.0 << 0;
    // Plain decimals take a short path; the forms around it keep their reading.
    QTest::newRow("plain, correctly rounded") << true << "0.1" << true << 0.1 << 1;
    // 27 digits follow the point. The count keeps all of them, although a double cannot hold that
    // many.
    QTest::newRow("plain, many digits") << true << "1234567890.123456789012345678901234567"
                                        << true << 1234567890.1234567 << 27;
    QTest::newRow("longer than plain") << true << "12345678901234567890123456789012345678901.5"
                                       << true << 1.2345678901234568e40 << 1;
    QTest::newRow("blanks around") << true << " 12.5\t" << true << 12.5 << 1;
    QTest::newRow("plus sign") << false << "+3,25" << true << 3.25 << 2;
    QTest::newRow("point last") << true << "5." << true << 5.0 << 0;
    QTest::newRow("point first") << true << "-.5" << true << -0.5 << 1;
    QTest::newRow("two points") << true << "1.2.3" << false << 0.0 << 0;
    QTest::newRow("minus alone") << true << "-" << false << 0.0 << 0;
}

void TestCsvFormat::numbers()
{
    QFETCH(bool, dotDecimal);
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    QFETCH(int, decimals);

    const auto number = NumberReader(dotDecimal).parseNumber(text);
    QCOMPARE(number.has_value(), isNumber);
    // A refused text has no value to look at, so the optional is read only when it is filled.
    if (number) {
        QCOMPARE(number->value, value);
        QCOMPARE(int(number->decimals), decimals);
    }
}

void TestCsvFormat::formattedNumbers_data()
{
    QTest::addColumn<bool>("dotDecimal");
    QTest::addColumn<QString>("text");
    QTest::newRow("dot") << true << "-1234.50";
    QTest::newRow("comma") << false << "-1234,50";
}

void TestCsvFormat::formattedNumbers()
{
    QFETCH(bool, dotDecimal);
    QFETCH(QString, text);
    // No rows are needed, since formatting depends only on the decimal mode. Two decimals turn
    // -1234.5 into "-1234.50", with the zero filled in and no grouping of thousands.
    QCOMPARE(RowsIterator({}, dotDecimal).formatNumber(-1234.5, 'f', 2), text);
}

// The expected answer is whether the cells, joined by the separator on one line, split into the
// same cells again.
void TestCsvFormat::cellsSplitBack_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("splitsBack");

    QTest::newRow("plain") << ";" << QStringList{"1", "2.5", ""} << true;
    QTest::newRow("no cells") << ";" << QStringList{} << true;
    QTest::newRow("separator inside") << ";" << QStringList{"1;5"} << false;
    QTest::newRow("line feed") << ";" << QStringList{"a", "b\n"} << false;
    QTest::newRow("carriage return") << ";\t" << QStringList{"\ra"} << false;
    // The joined text starts "a;;\t\tb". The first ";\t" lies at index 2, just after "a;", so both
    // cells come back whole.
    QTest::newRow("halves of the default") << ";\t" << QStringList{"a;", "\tb"} << true;
    // "x" + "aa" + ... finds "aa" one place early.
    QTest::newRow("separator run on from the cell") << "aa" << QStringList{"xa", "y"} << false;
    // "xa" and "ab" join to "xaab", where "ab" is first found at index 2, the true end of the
    // cell.
    QTest::newRow("cell ending as the separator starts") << "ab" << QStringList{"xa", "y"}
                                                         << true;
    // Two cells with a line feed between them cannot lie on one line; the single cell below has no
    // neighbour to be parted from.
    QTest::newRow("line feed separator") << "\n" << QStringList{"a", "b"} << false;
    QTest::newRow("line feed separator, one cell") << "\n" << QStringList{"a"} << true;
}

void TestCsvFormat::cellsSplitBack()
{
    QFETCH(QString, separator);
    QFETCH(QStringList, cells);
    QFETCH(bool, splitsBack);

    QCOMPARE(Common::CSV::cellsSplitBack(cells, separator), splitsBack);
}

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestCsvFormat)
#include "tst_csvformat.moc"
