/*
 * Runs a stand measurement from text lines sent by a simulated stand through to a saved file and
 * back. The device emits each line as a result, the two connections pass it to the view's handler,
 * and the rows, the peak mark and the run context are compared before saving and after loading.
 * The one test repeats for each separator mode, using CSV settings shared through the class
 * members.
 */
#include "app/communication/stand/NStand.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "tests/app/measurement/stand/StandRunTestSupport.h"
#include "tests/common/data/csv/CsvTestSupport.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/support/device/StandDeviceBench.h"

#include <QTemporaryDir>
#include <QtTest>

using Ryn::Communication::Stand::StandResult;

class TestStandRunEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void streamedRunSavesAndLoadsBack_data();
    void streamedRunSavesAndLoadsBack();

private:
    QTemporaryDir m_dir;
    RecordingBoxHandler m_boxes;
    // Holds on to the message box recorder, so m_boxes has to be declared, and thereby built,
    // first.
    Common::CsvControllerDeps m_deps{m_boxes};
};

void TestStandRunEndToEnd::initTestCase()
{
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

void TestStandRunEndToEnd::streamedRunSavesAndLoadsBack_data()
{
    // The rows must fill the columns "column" and "decimal", which the test fetches.
    addSeparatorModes();
}

void TestStandRunEndToEnd::streamedRunSavesAndLoadsBack()
{
    QFETCH(QString, column);
    QFETCH(int, decimal);

    TestSupport::StandDeviceBench bench;
    QVERIFY(bench.connectLink());
    StandRunBench view(m_deps);
    view.recalculators.setProfileActive();
    view.run.interval().setInterval(100);
    // Each result is waited for until the view itself has taken it: the
    // bench records it in an event of its own, which a busy machine may
    // deliver before the view's.
    int handled = 0;
    // The two signals differ only in the flag handed on: true marks the result as the peak at the
    // test's end.
    QObject::connect(bench.device, &Ryn::Communication::NStand::resultReceived, &bench.context,
                     [&](const StandResult& r) {
                         view.results.handle(r, false);
                         ++handled;
                     });
    QObject::connect(bench.device, &Ryn::Communication::NStand::testEndPeak, &bench.context,
                     [&](const StandResult& r) {
                         view.results.handle(r, true);
                         ++handled;
                     });

    // The target is fixed before sending, and QTRY_COMPARE runs the event loop until it is
    // reached. Results that the view drops count too, so this also works while paused.
    const auto send = [&handled, &bench](const QList<QByteArray>& lines) {
        const int expected = handled + lines.size();
        for (const QByteArray& line : lines)
            bench.stand.sendLine(line);
        QTRY_COMPARE(handled, expected);
    };
    view.setRunning(true);
    send({"1.5 N;0.25 mm;0.25 mm;5100 ms", "3.0 N;0.50 mm;0.50 mm;5200 ms",
          "4.5 N;0.75 mm;0.75 mm;5300 ms"});
    view.setRunning(false);  // paused: what comes now is dropped
    send({"6.0 N;1.00 mm;1.00 mm;5400 ms"});
    view.setRunning(true);
    send({"7.125 N;1.25 mm;1.25 mm;9000 ms", "7.5 N;1.5 mm;1.5 mm;9100 ms",
          "TEST END;9.25 N;0.55 mm;0.55 mm;5250 ms"});

    // Times count from the first result: 5200 - 5100 = 100. After the pause the run goes on one
    // interval behind its last row, so 9000 becomes 200 + 100 = 300 and 9100 becomes 400. The
    // peak, sent last, is sorted in by its own time: 5250 - 5100 = 150, row 2.
    QCOMPARE(view.rows(),
             (QStringList{"00:00:000|1.50|0.25|0.25", "00:00:100|3.00|0.50|0.50",
                          "00:00:150|9.25|0.55|0.55", "00:00:200|4.50|0.75|0.75",
                          "00:00:300|7.125|1.25|1.25", "00:00:400|7.50|1.50|1.50"}));
    QCOMPARE(view.run.runContext().peakIndex(), 2);
    QCOMPARE(view.data().model().specialRows(), QSet<int>{2});
    QVERIFY(view.queue.requests.isEmpty());

    Ryn::Stand::RunContext::RunContext context = view.run.runContext().context();
    context.author = "Jan Kowalski";
    context.date = QDate(2026, 12, 12);
    // The title holds separator characters and quotes, which must survive the file in every mode.
    context.title = "Stand; run|7, \"peak\"";
    view.run.runContext().setContext(context);
    const QStringList streamed = view.rows();

    m_deps.csvSettings().setColumnSeparator({column.isEmpty(), column});
    m_deps.csvSettings().setDecimalSeparator(Common::CSV::DecimalSeparator(decimal));
    const QString file = m_dir.filePath(QStringLiteral("run %1.csv").arg(QTest::currentDataTag()));
    QVERIFY(view.save(file));
    view.cleaner.clear();
    QVERIFY(view.data().isEmpty());
    // Peak and rows are gone here, so what is compared below can only come from the file.
    QCOMPARE(view.run.runContext().peakIndex(), -1);
    QVERIFY(view.load(file));
    QCOMPARE(view.rows(), streamed);
    QCOMPARE(view.data().model().specialRows(), QSet<int>{2});
    const auto loaded = view.run.runContext().context();
    QCOMPARE(loaded.peakIndex, 2);
    QCOMPARE(loaded.author, context.author);
    QCOMPARE(loaded.date, context.date);
    QCOMPARE(loaded.title, context.title);
    QVERIFY(m_boxes.requests.isEmpty());

    // The file is shown: live results stay out until the stand runs again.
    send({"8.0 N;2.0 mm;2.0 mm;9200 ms"});
    // The view was last set running, so it is the loading that keeps this result out.
    QCOMPARE(view.data().count(), streamed.size());
}

QTEST_MAIN(TestStandRunEndToEnd)
#include "tst_standrunendtoend.moc"
