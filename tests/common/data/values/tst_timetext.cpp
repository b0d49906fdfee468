/*
 * Checks conversions between counts of seconds or milliseconds, QTime and clock texts. A table
 * sends the same millisecond count through two formatters to show where their texts part, and the
 * other test holds single cases for the remaining helpers, a negative run time and another
 * separator.
 */
#include "common/data/values/TimeText.h"

#include <QtTest>

class TestTimeText : public QObject
{
    Q_OBJECT

private slots:
    void clockTexts_data();
    void clockTexts();
    void conversions();
};

void TestTimeText::clockTexts_data()
{
    QTest::addColumn<qint64>("msecs");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("runClock");

    QTest::newRow("zero") << qint64(0) << "00:00.000" << "00:00.000";
    QTest::newRow("a minute and a half second") << qint64(61500) << "01:01.500" << "01:01.500";
    // The time-of-day clock wraps at an hour; the run clock counts on.
    QTest::newRow("past an hour") << qint64(3661500) << "01:01.500" << "61:01.500";
    // 86401500 ms are 1440 minutes and 1.5 seconds: the time of day has started again after
    // midnight, the run clock shows all the minutes.
    QTest::newRow("past a day") << qint64(86401500) << "00:01.500" << "1440:01.500";
}

void TestTimeText::clockTexts()
{
    QFETCH(qint64, msecs);
    QFETCH(QString, clock);
    QFETCH(QString, runClock);

    QCOMPARE(Common::msecsToTimeText(static_cast<unsigned>(msecs), QStringLiteral("mm:ss.zzz")), clock);
    QCOMPARE(Common::runClockText(msecs), runClock);
}

void TestTimeText::conversions()
{
    // 1 * 3600 + 2 * 60 + 3 = 3723; the 999 ms are dropped, not rounded up.
    QCOMPARE(Common::secondsOfDay(QTime(1, 2, 3, 999)), 3723);
    QCOMPARE(Common::timeFromSeconds(3723), QTime(1, 2, 3));
    QCOMPARE(Common::timeFromSecondsAsMsecs(3723), QTime(1, 2, 3, 0));
    QCOMPARE(Common::timeFromMsecs(3723004), QTime(1, 2, 3, 4));
    QCOMPARE(Common::minutesSecondsText(QTime(1, 2, 3)), QStringLiteral("02:03"));
    QCOMPARE(Common::hoursMinutesSecondsText(QTime(13, 2, 3)), QStringLiteral("13:02:03"));
    // The sign stands once in front, and the digits are those of 61500.
    QCOMPARE(Common::runClockText(-61500), QStringLiteral("-01:01.500"));
    QCOMPARE(Common::runClockText(61500, QLatin1Char(':')), QStringLiteral("01:01:500"));
}

QTEST_GUILESS_MAIN(TestTimeText)
#include "tst_timetext.moc"
