#include "tests/support/TimeFactor.h"

#include <QTimer>
#include <QtTest>

// What a QTRY_ form without a timeout becomes in a test source.
#define EXPANDED(form) QByteArray(QT_STRINGIFY(form))

class TestScaledWaits : public QObject
{
    Q_OBJECT

private slots:
    void everyBareFormWaitsByTheFactor_data();
    void everyBareFormWaitsByTheFactor();
    void conditionLateForQtTestStillHolds();
};

void TestScaledWaits::everyBareFormWaitsByTheFactor_data()
{
    QTest::addColumn<QByteArray>("expanded");
    QTest::newRow("QTRY_VERIFY") << EXPANDED(QTRY_VERIFY(ready));
    QTest::newRow("QTRY_VERIFY2") << EXPANDED(QTRY_VERIFY2(ready, "why"));
    QTest::newRow("QTRY_COMPARE") << EXPANDED(QTRY_COMPARE(value, 1));
}

void TestScaledWaits::everyBareFormWaitsByTheFactor()
{
    QFETCH(QByteArray, expanded);
    QVERIFY(expanded.contains("TestSupport::scaledMs(5000)"));
}

// A condition that comes true after QtTest's own 5 s, within the suite's
// longer allowance.
void TestScaledWaits::conditionLateForQtTestStillHolds()
{
    const int late = 5500;
    if (TestSupport::scaledMs(5000) < late + 500)
        QSKIP("The time factor gives no more than QtTest's own 5 s.");
    bool ready = false;
    QTimer::singleShot(late, this, [&ready] { ready = true; });
    QTRY_VERIFY(ready);
}

QTEST_GUILESS_MAIN(TestScaledWaits)
#include "tst_scaledwaits.moc"
