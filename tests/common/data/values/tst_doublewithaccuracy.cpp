/*
 * Checks the parsing of a text into a number together with the count of decimals it was written
 * with. Each row gives a text, whether a result is expected, and the value and decimals of that
 * result. In the rejected rows the last two columns are fillers, which the test does not compare.
 */
#include "common/data/values/DoubleWithAccuracy.h"

#include <QtTest>

using Common::Communication::parseDoubleWithAccuracy;

class TestDoubleWithAccuracy : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void TestDoubleWithAccuracy::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");

    QTest::newRow("integer") << "12" << true << 12.0 << 0;
    // The trailing zero counts: 12.50 equals 12.5 but has 2 decimals, so the count has to come
    // from the text and not from the number.
    QTest::newRow("two decimals") << "12.50" << true << 12.5 << 2;
    QTest::newRow("negative") << "-0.125" << true << -0.125 << 3;
    QTest::newRow("point, no digits after") << "3." << true << 3.0 << 0;
    QTest::newRow("leading point") << ".5" << true << 0.5 << 1;
    // Only digits between the point and the exponent count, which gives 2 here although 1250 has
    // no fraction.
    QTest::newRow("exponent ends the decimals") << "1.25e3" << true << 1250.0 << 2;
    QTest::newRow("exponent without point") << "2e-2" << true << 0.02 << 0;
    QTest::newRow("surrounding blanks") << " 7.0 " << true << 7.0 << 1;
    QTest::newRow("comma is no decimal point") << "1,5" << false << 0.0 << 0;
    QTest::newRow("unit attached") << "1.5N" << false << 0.0 << 0;
    QTest::newRow("question mark") << "?" << false << 0.0 << 0;
    QTest::newRow("empty") << "" << false << 0.0 << 0;
    // Converted by QString::toDouble, but not a measurement.
    QTest::newRow("nan") << "nan" << false << 0.0 << 0;
    QTest::newRow("NaN, padded") << " NaN " << false << 0.0 << 0;
    QTest::newRow("inf") << "inf" << false << 0.0 << 0;
    QTest::newRow("INF with a sign") << "+INF" << false << 0.0 << 0;
    QTest::newRow("negative infinity") << "-inf" << false << 0.0 << 0;
    // Well formed, but beyond the range of a double, which ends near 1.8e308; the 1.5e308 in the
    // next row still fits.
    QTest::newRow("overflow to infinity") << "1e999" << false << 0.0 << 0;
    QTest::newRow("largest finite") << "1.5e308" << true << 1.5e308 << 1;
}

void TestDoubleWithAccuracy::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QFETCH(int, decimals);

    const auto parsed = parseDoubleWithAccuracy(text);
    QCOMPARE(parsed.has_value(), ok);
    // QCOMPARE returns from the function on a mismatch, so when ok is true here, parsed does hold
    // a result to read.
    if (ok) {
        QCOMPARE(parsed->value, value);
        QCOMPARE(int(parsed->decimals), decimals);
    }
}

QTEST_GUILESS_MAIN(TestDoubleWithAccuracy)
#include "tst_doublewithaccuracy.moc"
