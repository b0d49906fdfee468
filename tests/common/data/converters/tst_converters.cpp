/*
 * Checks the handlers that write a text or a variant through a pointer into a typed target. The
 * tests give the target a known value, run the handler and compare, which shows both what is
 * written and what is left alone. Unsuitable input is treated in different ways: the number
 * handlers keep the old value, the date and time handlers for text make the target invalid, and
 * the variant handlers do not touch it.
 */
#include "common/data/converters/StringDateHandler.h"
#include "common/data/converters/StringDateTimeHandler.h"
#include "common/data/converters/StringDoubleHandler.h"
#include "common/data/converters/StringIntHandler.h"
#include "common/data/converters/StringStringHandler.h"
#include "common/data/converters/StringTimeHandler.h"
#include "common/data/converters/StringUIntHandler.h"
#include "common/data/converters/VariantDateHandler.h"
#include "common/data/converters/VariantDateTimeHandler.h"
#include "common/data/converters/VariantStringComboHandler.h"
#include "common/data/converters/VariantStringHandler.h"
#include "common/data/converters/VariantTimeHandler.h"

#include <QtTest>

using namespace Common::DataHandlers;

class TestConverters : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void datesAndTimes_data();
    void datesAndTimes();
    void variants_data();
    void variants();
    void combo_data();
    void combo();
};

// Numbers start at 5 (5.5 for double); a text that does not convert keeps that.
void TestConverters::numbers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("input");
    // The result is a QVariant so that one table can hold int, unsigned, double and text; the kind
    // column picks the handler.
    QTest::addColumn<QVariant>("result");

    QTest::newRow("int, negative") << "int" << "-7" << QVariant(-7);
    // The whole text has to be a number; the leading 12 is not taken on its own.
    QTest::newRow("int, trailing letter") << "int" << "12a" << QVariant(5);
    QTest::newRow("int, empty") << "int" << "" << QVariant(5);
    QTest::newRow("uint") << "uint" << "42" << QVariant(42u);
    // A negative text is refused, not wrapped round to 4294967289.
    QTest::newRow("uint, negative") << "uint" << "-7" << QVariant(5u);
    QTest::newRow("double") << "double" << "-2.25" << QVariant(-2.25);
    // Only a point is accepted as decimal separator, so the target keeps its 5.5.
    QTest::newRow("double, comma") << "double" << "2,25" << QVariant(5.5);
    QTest::newRow("text") << "string" << "any text" << QVariant(QStringLiteral("any text"));
}

void TestConverters::numbers()
{
    QFETCH(QString, kind);
    QFETCH(QString, input);
    QFETCH(QVariant, result);
    // These starting values are the results expected in the rows that do not convert, so both
    // places have to change together.
    int i = 5;
    unsigned u = 5;
    double d = 5.5;
    QString s = QStringLiteral("before");

    if (kind == QLatin1String("int")) {
        StringIntHandler(&i).handle(input);
        QCOMPARE(QVariant(i), result);
    } else if (kind == QLatin1String("uint")) {
        StringUIntHandler(&u).handle(input);
        QCOMPARE(QVariant(u), result);
    } else if (kind == QLatin1String("double")) {
        StringDoubleHandler(&d).handle(input);
        QCOMPARE(QVariant(d), result);
    } else {
        StringStringHandler(&s).handle(input);
        QCOMPARE(QVariant(s), result);
    }
}

// Unreadable text makes the target invalid rather than keeping it.
void TestConverters::datesAndTimes_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QDateTime>("dateTime");

    // The day comes first: 05-03-2024 is 5 March, not 3 May.
    QTest::newRow("readable") << "05-03-2024 07:08:09" << QDate(2024, 3, 5) << QTime(7, 8, 9)
                              << QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
    // The shape fits the format but the values do not exist: February has no 31st and hour 25 is
    // out of range, so all three targets become invalid.
    QTest::newRow("31st of February") << "31-02-2024 25:08:09" << QDate() << QTime() << QDateTime();
    // The year stands first and the time has no seconds, so neither part matches its format.
    QTest::newRow("other order") << "2024-03-05 7:8" << QDate() << QTime() << QDateTime();
}

void TestConverters::datesAndTimes()
{
    QFETCH(QString, input);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QDateTime, dateTime);
    // The targets start out valid, so an invalid result proves that the handler wrote to them.
    QDate d(2000, 1, 1);
    QTime t(1, 1, 1);
    QDateTime dt = QDateTime::currentDateTime();
    // Input rows need one space between date and time: the first two handlers get one part each,
    // the third gets the whole text.
    const QStringList parts = input.split(QLatin1Char(' '));

    StringDateHandler(&d, QStringLiteral("dd-MM-yyyy")).handle(parts.at(0));
    StringTimeHandler(&t, QStringLiteral("hh:mm:ss")).handle(parts.at(1));
    StringDateTimeHandler(&dt, QStringLiteral("dd-MM-yyyy hh:mm:ss")).handle(input);

    QCOMPARE(d, date);
    QCOMPARE(t, time);
    QCOMPARE(dt, dateTime);
}

// Each takes only its own variant type.
void TestConverters::variants_data()
{
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QDateTime>("dateTime");

    // These must equal the starting values in variants(), since they stand for a target left
    // alone.
    const QString s0 = QStringLiteral("before");
    const QDate d0(2000, 1, 1);
    const QTime t0(1, 1, 1);
    const QDateTime dt0(d0, t0);
    QTest::newRow("text") << QVariant(QStringLiteral("after")) << "after" << d0 << t0 << dt0;
    QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << s0 << QDate(2024, 3, 5) << t0 << dt0;
    QTest::newRow("time") << QVariant(QTime(7, 8, 9)) << s0 << d0 << QTime(7, 8, 9) << dt0;
    // QVariant could convert a date-time to a date, a time or a text. The other three targets must
    // stay as they were all the same, so the stored type decides and not what it can be converted
    // to.
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))) << s0 << d0 << t0
                               << QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
    // The number could become the text "12", but the string target has to keep "before".
    QTest::newRow("number") << QVariant(12) << s0 << d0 << t0 << dt0;
    QTest::newRow("invalid") << QVariant() << s0 << d0 << t0 << dt0;
}

void TestConverters::variants()
{
    QFETCH(QVariant, input);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QDateTime, dateTime);
    QString s = QStringLiteral("before");
    QDate d(2000, 1, 1);
    QTime t(1, 1, 1);
    QDateTime dt(d, t);

    // The same input goes through all four handlers, so a row shows at most one target changing
    // and the others staying put.
    VariantStringHandler(&s).handle(input);
    VariantDateHandler(&d).handle(input);
    VariantTimeHandler(&t).handle(input);
    VariantDateTimeHandler(&dt).handle(input);

    QCOMPARE(s, text);
    QCOMPARE(d, date);
    QCOMPARE(t, time);
    QCOMPARE(dt, dateTime);
}

void TestConverters::combo_data()
{
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("text");

    QTest::newRow("text") << QVariant(QStringLiteral("plain")) << "plain";
    // Unlike the plain string handler, the combo handler also takes dates and times and writes
    // them as formatted text.
    QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << "05-03-2024";
    QTest::newRow("time") << QVariant(QTime(7, 8, 9)) << "07:08:09";
    QTest::newRow("number leaves it") << QVariant(3.5) << "before";
    // The current time can be used here without making the test unstable, because the value never
    // reaches the text.
    QTest::newRow("date-time leaves it") << QVariant(QDateTime::currentDateTime()) << "before";
}

void TestConverters::combo()
{
    QFETCH(QVariant, input);
    QFETCH(QString, text);
    // The expected texts show which format serves which type: the first for a time, the second for
    // a date.
    VariantStringComboHandler handler({QStringLiteral("hh:mm:ss"), QStringLiteral("dd-MM-yyyy"),
                                       QStringLiteral("hh:mm:ss dd-MM-yyyy")});
    handler.handle(input); // no target yet: nothing to write, nothing to crash
    QString target = QStringLiteral("before");
    // The handler writes through this pointer later, so the string has to outlive the handle()
    // call below.
    handler.setTarget(&target);

    handler.handle(input);

    QCOMPARE(target, text);
}

// The handlers work on plain values, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestConverters)
#include "tst_converters.moc"
