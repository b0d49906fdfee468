/*
 * Feeds stand results with chosen device times through the result handler and checks what the run
 * keeps: the run time, row and distance each one gets, the refusals, and the warning boxes that
 * follow. ResultPath wires handler, recalculators, run data and a recording queue together and
 * turns each outcome into a short text that a table can list. Scripts switch acquisition, set the
 * interval and feed results token by token, so the order of the tokens is part of the case.
 * Further cases cover who made the rows, the peak row, the order of a clear and the unit labels.
 */
#include "app/communication/stand/StandResult.h"
#include "app/measurement/TsvRunContext.h"
#include "app/measurement/stand/ArrivedResultHandler.h"
#include "app/measurement/stand/Cleaner.h"
#include "app/measurement/stand/LabelsUpdater.h"
#include "app/measurement/stand/RecalculationStatus.h"
#include "app/measurement/stand/ResultHandlers.h"
#include "app/measurement/stand/ResultRecalculationStatusHandler.h"
#include "app/measurement/stand/RunAuthorship.h"
#include "app/measurement/stand/RunUnitSystem.h"
#include "app/measurement/stand/StandCsvLineIterator.h"
#include "app/measurement/stand/StandRunData.h"
#include "app/stand/programs/UnitSystemWrapper.h"
#include "common/shell/Interval.h"
#include "tests/app/measurement/stand/StandRunTestSupport.h"

#include <QRegularExpression>
#include <QtTest>

using Ryn::Communication::Stand::StandResult;

namespace {

// The stand view's result path, without the tab.
struct ResultPath
{
    // Members are built in the order they are declared, and later ones take earlier ones:
    // recalculators needs interval, and handler needs recalculators, runData, runContext and
    // queue. Moved up, handler would get objects that are not built yet. The scripts set the
    // interval after construction and it still counts, so the recalculators share this object and
    // hold no copy of its first value.
    Common::Interval interval;
    Ryn::Stand::ResultHandlers recalculators{interval};
    Ryn::Stand::StandRunData runData;
    Ryn::Stand::TsvRunContext runContext;
    RecordingQueue queue;
    // An episode is told while it goes on after this long (the program's is
    // a second): short, so that "w" below waits little.
    static constexpr int kTellAfterMs = 30;
    Ryn::Stand::ArrivedResultHandler handler{recalculators, runData, runContext, queue,
                                             kTellAfterMs};

    // As the running-state handler switches acquisition.
    void setRunning(bool running)
    {
        // A switch ends a problem episode: in "on t5000 t100 t200 off t300" the box counts the two
        // refusals before off and not the one after it. The handler hears of the switch while the
        // recalculator still has its former state.
        handler.acquisitionSwitched();
        recalculators.current().setEnabled(running);
    }

    // The force is made from the device time, 5100 giving 5.1, so that lastRow can find the row by
    // it later. Two results with the same device time therefore carry the same name. The position
    // is constant because no case here turns on it.
    StandResult result(int deviceTime, double distance = 0.0, quint16 decimals = 1) const
    {
        StandResult r;
        r.force = Common::Communication::DoubleWithAccuracy{deviceTime / 1000.0, 3};
        r.position = {1.0, 1};
        r.distance = {distance, decimals};
        r.timeMs = deviceTime;
        return r;
    }

    // "<run time>@<row>", with ":<distance cell>" in manual mode; a refusal
    // is "x" followed by its codes.
    QString feed(const StandResult& r, bool peak = false)
    {
        // A taken result adds a row and a refused one does not, so the count before and after
        // tells them apart. A result without force adds no row either and is answered with "-"
        // before any code is read.
        const int before = runData.count();
        handler.handle(r, peak);
        if (runData.count() == before) {
            if (!r.force)
                return QStringLiteral("-");
            // The codes are a set, whose values come in no fixed order; sorted, a result refused
            // for both time and distance always reads "x01". In the cases below 0 is a time before
            // the first result, 1 a distance that goes back, 2 a time inside a pause and 3
            // acquisition switched off. A bare "x" is a refusal without a code.
            QList<int> codes = recalculators.current().status().codes.values();
            std::sort(codes.begin(), codes.end());
            QString text = QStringLiteral("x");
            for (const int code : codes)
                text += QString::number(code);
            return text;
        }
        // The row is searched for and not taken as count() - 1, because a late result goes in
        // among the earlier rows: after t5000 t5100 t5200, t5150 lands in row 2 and reads "150@2".
        const int row = lastRow(r.timeMs);
        QString text = QStringLiteral("%1@%2").arg(runData.time(row)).arg(row);
        if (recalculators.isManual())
            text += QLatin1Char(':') + runData.model().index(row, 3).data().toString();
        return text;
    }

    // The row whose force (device time / 1000) names the result; of equal
    // device times the last row is the newest.
    int lastRow(int deviceTime) const
    {
        for (int row = runData.count() - 1; row >= 0; --row) {
            if (qFuzzyCompare(runData.force(row), deviceTime / 1000.0))
                return row;
        }
        // feed asks only after the count has grown, so -1 would mean that the new row does not
        // hold the force that was fed.
        return -1;
    }
};

} // namespace

// Qt Test runs a slot whose name ends in _data first, to fill a table, and then the slot of the
// same name once for each row. QFETCH there needs the column's exact name and type, or the row
// fails.
class TestResultRecalculation : public QObject
{
    Q_OBJECT

private slots:
    void runTimes_data();
    void runTimes();
    void manualDistanceHasTheStandsDecimals();
    void warningsInCodeOrder();
    void oneWarningForEachProblemEpisode_data();
    void oneWarningForEachProblemEpisode();
    void authorshipCells_data();
    void authorshipCells();
    void authorshipFollowsTheResultPath();
    void peakRowsAreRedAndNamed();
    void peakFollowsItsRowWhenEarlierRowsComeLate();
    void clearEmptiesTheRunInOrderAndKeepsAcquisition();
    void labelsFollowTheUnitSystem();
};

// A run time is the device time less that of the first result, with a pause replaced by one
// reported interval. With 100 reported, t5000 t5200 off on t9000 gives 0, 200 and 200 + 100 = 300,
// whatever the pause lasted; t9100 then gives 300 + (9100 - 9000) = 400.
void TestResultRecalculation::runTimes_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("outcomes");

    // on/off: running state; i<n>: interval reported; t<time>[d<distance>]: a
    // result; n<time>: a result without a valid force.
    QTest::newRow("run time from the first result")
        << true << "on t5000 t5100 t5200" << QStringList{"0@0:0.00", "100@1:0.00", "200@2:0.00"};
    QTest::newRow("a pause counts one interval")
        << false << "on i100 t5000 t5100 t5200 off on t9000 t9100"
        << QStringList{"0@0", "100@1", "200@2", "300@3", "400@4"};
    // With no interval reported the pause adds 0: the result at 9000 gets 200 like the last one
    // before the pause, and goes behind it in row 2.
    QTest::newRow("no interval reported yet") << false << "on t5000 t5200 off on t9000"
                                              << QStringList{"0@0", "200@1", "200@2"};
    // A late result takes its time from its segment and leaves the newest
    // point alone: the next result does not count the pause.
    QTest::newRow("late result inside a segment")
        << false << "on i100 t5000 t5100 t5200 off on t9000 t5150 t9100"
        << QStringList{"0@0", "100@1", "200@2", "300@3", "150@2", "400@5"};
    // 6000 lies after 5200, where one segment ends, and before 9000, where the next begins, so
    // there is no run time to give it. The refusal changes neither the rows nor the newest point,
    // which is why 9100 still gets 400@4.
    QTest::newRow("late result inside a pause, manual warns")
        << true << "on i100 t5000 t5100 t5200 off on t9000 t6000 t9100"
        << QStringList{"0@0:0.00", "100@1:0.00", "200@2:0.00", "300@3:0.00", "x2", "400@4:0.00"};
    QTest::newRow("late result inside a pause, program is silent")
        << false << "on i100 t5000 t5100 t5200 off on t9000 t6000 t9100"
        << QStringList{"0@0", "100@1", "200@2", "300@3", "x", "400@4"};
    // The stand's peak line repeats the time of the last result before a pause.
    QTest::newRow("late peak at the last time before a pause")
        << false << "on i100 t5000 t5100 t5200 off on t9000 t9100 t5200"
        << QStringList{"0@0", "100@1", "200@2", "300@3", "400@4", "200@3"};
    // The last time of a segment belongs to the segment, so 5200 is taken at 200 in manual mode
    // too, where 6000 is refused with code 2. It goes to row 3, behind its equal and before the
    // row at 300.
    QTest::newRow("late peak at the last time before a pause, manual")
        << true << "on i100 t5000 t5100 t5200 off on t9000 t5200"
        << QStringList{"0@0:0.00", "100@1:0.00", "200@2:0.00", "300@3:0.00", "200@3:0.00"};
    // The first result after a resume may be a late one: the next opens the segment.
    QTest::newRow("late result first after a resume")
        << false << "on i100 t5000 t5100 t5200 off on t5150 t9000 t9100"
        << QStringList{"0@0", "100@1", "200@2", "150@2", "300@4", "400@5"};
    // 5200 is not later than the last result before the pause, so it does not open the new
    // segment. 9000 does, and gets 200 + 100 = 300 as if nothing had come between.
    QTest::newRow("late peak first after a resume")
        << false << "on i100 t5000 t5100 t5200 off on t5200 t9000"
        << QStringList{"0@0", "100@1", "200@2", "200@3", "300@4"};
    QTest::newRow("same device time goes after its equals")
        << false << "on t5000 t5100 t5100" << QStringList{"0@0", "100@1", "100@2"};
    QTest::newRow("before the first result") << false << "on t5000 t4000" << QStringList{"0@0", "x0"};
    // The first result comes before any "on" and is refused with code 3 as well: acquisition is
    // off until it is switched on.
    QTest::newRow("acquisition off") << false << "t5000 on off t5100" << QStringList{"x3", "x3"};
    // A result without force does not become the start of the run: 5100 after it is at 0, not at
    // 100.
    QTest::newRow("no valid force") << false << "on n5000 t5100" << QStringList{"-", "0@0"};
    // Two running-state changes without a result between them leave one pause.
    QTest::newRow("pause without results")
        << false << "on i100 t5000 t5200 off on off on t9000 t6000 t9100"
        << QStringList{"0@0", "200@1", "300@2", "x", "400@3"};
    // 10.4 is above the first reading, 10.0, but below the one before it, 10.5; going back at all
    // is what code 1 refuses. The cell counts from the first reading: 10.5 - 10.0 = 0.50.
    QTest::newRow("manual distances travelled")
        << true << "on t5000d10.0 t5100d10.5 t5200d10.4"
        << QStringList{"0@0:0.00", "100@1:0.50", "x1"};
    // The reading 5.0 is refused with code 3, yet counting goes on from it: 6.0 adds 1.0 to the
    // 1.00 already travelled, and the 3.0 between 2.0 and 5.0 are left out. The time skips the
    // pause likewise, 100 + 100 = 200.
    QTest::newRow("travel during a pause is not counted")
        << true << "on i100 t1000d1.0 t1100d2.0 off t1200d5.0 on t9000d6.0"
        << QStringList{"0@0:0.00", "100@1:1.00", "x3", "200@2:2.00"};
    // Both checks are made even when the first one fails, so one refusal can carry two codes.
    QTest::newRow("time and distance both refused")
        << true << "on t5000d10.0 t4000d9.0" << QStringList{"0@0:0.00", "x01"};
}

void TestResultRecalculation::runTimes()
{
    QFETCH(bool, manual);
    QFETCH(QString, script);
    QFETCH(QStringList, outcomes);

    // Each data row needs a path of its own, since the start time, the segments and the rows carry
    // over from one result to the next.
    ResultPath path;
    path.recalculators.setManual(manual);
    QStringList seen;
    // Group 1 tells a result from one without force, group 2 is the device time and group 3 the
    // optional distance: "t5100d10.5" gives t, 5100 and 10.5.
    static const QRegularExpression resultToken(QStringLiteral("^([tn])(\\d+)(?:d([\\d.]+))?$"));
    for (const QString& token : script.split(QLatin1Char(' '))) {
        if (token == QLatin1String("on") || token == QLatin1String("off")) {
            path.setRunning(token == QLatin1String("on"));
        } else if (token.startsWith(QLatin1Char('i'))) {
            path.interval.setInterval(token.mid(1).toInt());
        } else {
            const QRegularExpressionMatch match = resultToken.match(token);
            // What is neither a switch nor an interval has to be a result, so a mistyped token
            // fails the row and is not passed over.
            QVERIFY2(match.hasMatch(), qPrintable(token));
            const QString distance = match.captured(3);
            // The decimals are counted in the script's text because a double cannot tell 10.0 from
            // 10: "10.5" gives 1, "10" or no distance gives 0.
            const int decimals = distance.contains('.') ? distance.section('.', 1).size() : 0;
            StandResult r = path.result(match.captured(2).toInt(), distance.toDouble(),
                                        static_cast<quint16>(decimals));
            if (match.captured(1) == QLatin1String("n"))
                r.force.reset();
            seen << path.feed(r);
        }
    }
    QCOMPARE(seen, outcomes);
    // Every row stays in run-time order.
    for (int row = 1; row < path.runData.count(); ++row)
        QVERIFY(path.runData.time(row - 1) <= path.runData.time(row));
}

// The distance travelled by hand is the program's own sum of the stand's
// readings: the table, the curve and the file hold it at the stand's
// decimals, not with the sum's binary noise (5.300000000000001).
void TestResultRecalculation::manualDistanceHasTheStandsDecimals()
{
    ResultPath path;
    path.recalculators.setManual(true);
    path.setRunning(true);
    // No reading goes back, so manual mode refuses none and the ten readings make ten rows. The
    // nine steps between them add up to 15.3 - 10.0 = 5.3.
    const QList<double> readings{10.0, 10.3, 10.7, 11.2, 12.9, 14.4, 15.0, 15.1, 15.2, 15.3};
    int time = 5000;
    for (const double reading : readings)
        path.feed(path.result(time += 100, reading, 1));

    const int last = path.runData.count() - 1;
    QCOMPARE(last, readings.size() - 1);
    // Exactly (QCOMPARE would forgive the noise).
    QVERIFY(path.runData.distance(last) == 5.3);
    Ryn::Stand::CSV::LineIterator file(Ryn::CSV::Milliseconds, path.runData, true);
    QCOMPARE(file.line(last).value(3), QStringLiteral("5.3"));
    // Row 6 is the reading 15.0, so 15.0 - 10.0 goes into the file as "5", without a decimal that
    // says nothing.
    QCOMPARE(file.line(6).value(3), QStringLiteral("5"));
}

void TestResultRecalculation::warningsInCodeOrder()
{
    RecordingQueue queue;
    Ryn::Stand::RecalculationStatus status;
    // Given backwards on purpose: the text has to follow the codes upwards, 0, 1, 2, with a
    // paragraph for each. Code 3 adds no words, the two times go with code 0, and the count passed
    // to handle closes the text.
    status.codes = {3, 2, 1, 0};
    status.deviceTime = 4000;
    status.startTime = 5000;
    Ryn::Stand::ResultRecalculationStatusHandler(queue).handle(status, 7);

    QCOMPARE(queue.requests.size(), 1);
    QCOMPARE(queue.requests.at(0).text,
             QStringLiteral("Arrived result has time value smaller than initial captured.\n"
                            "Time got: 4000 ms\nInitial time: 5000 ms\n\n"
                            "Arrived result has distance value smaller than initial captured.\n\n"
                            "Arrived result has time value which suggests that it happened during pause.\n\n"
                            "Results left out: 7"));
    QCOMPARE(queue.requests.at(0).icon, 2);
    QCOMPARE(queue.requests.at(0).textFormat, 0);

    // Code 3 alone queues nothing, so results that arrive while acquisition is off do not bring up
    // a box.
    queue.requests.clear();
    status.codes = {3};
    Ryn::Stand::ResultRecalculationStatusHandler(queue).handle(status, 1);
    QVERIFY(queue.requests.isEmpty());
}

// An episode opens with a refusal and gathers those that follow with the same problems. It is told
// when a result is taken, when the problems change, when acquisition is switched or when it has
// lasted kTellAfterMs. The box gives the time of the first refusal and the number refused until
// then: t100 t200 t300 t5200 makes "time100 x3".
void TestResultRecalculation::oneWarningForEachProblemEpisode_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("script");
    // Each box as its problems ("time<got>", "distance", "pause") and "x<left out>".
    QTest::addColumn<QStringList>("boxes");

    // on/off: acquisition switched, as a run's start or end does; i<n>:
    // interval; t<time>[d<distance>]: a result; "boxes": what was queued at
    // the end. A stand that restarts its stream's clock: every result before
    // the first time is refused, and told once when results are taken again;
    // w: until the episode on has lasted long enough to be told.
    QTest::newRow("a restarted clock, told when results are taken again")
        << true << "on t5000 t5100 t100 t200 t300 t5200"
        << QStringList{"time100 x3"};
    QTest::newRow("a restarted clock, told when the recording stops")
        << true << "on t5000 t100 t200 off t300" << QStringList{"time100 x2"};
    QTest::newRow("results taken in between: a box for each episode")
        << true << "on t5000 t100 t5100 t200 t5200" << QStringList{"time100 x1", "time200 x1"};
    // 5100 and 5200 are past the start time, but their distances 5 and 4 are below 10, so the
    // problem changes from time to distance. The change queues the first box; the result at
    // distance 11 is taken and queues the second.
    QTest::newRow("another problem: the first told, the next counted")
        << true << "on t5000d10 t100d10 t200d10 t5100d5 t5200d4 t5300d11"
        << QStringList{"time100 x2", "distance x2"};
    QTest::newRow("both problems in one result, one box")
        << true << "on t5000d10 t4000d9 t4100d8 t5100d11"
        << QStringList{"time4000 distance x2"};
    QTest::newRow("an episode still on says nothing yet")
        << true << "on t5000 t100 t200" << QStringList{};
    // t300 and t400 bring the same problem after the box, so neither they nor the later off queue
    // another one, and the count stays at the two refused before it.
    QTest::newRow("an episode that lasts is told while it goes on, once")
        << true << "on t5000 t100 t200 w t300 t400 t5200 off" << QStringList{"time100 x2"};
    // t200 still belongs to the episode already told and appears in neither count. The distance
    // episode has not lasted long enough, so it is off that tells it.
    QTest::newRow("after that box, a new problem is a new episode")
        << true << "on t5000d10 t100d10 w t200d10 t5100d5 t5200d4 off"
        << QStringList{"time100 x1", "distance x2"};
    // Taking 5100 closes the told episode; without it t200 would be the same problem going on and
    // get no box of its own.
    QTest::newRow("after that box, results taken, then refused again")
        << true << "on t5000 t100 w t5100 t200 w t300 off"
        << QStringList{"time100 x1", "time200 x1"};
    QTest::newRow("results in a pause")
        << true << "on i100 t5000 t5100 off on t9000 t6000 t6100 t9100"
        << QStringList{"pause x2"};
    // A program run gives no code for a result inside a pause, but a time before the first result
    // is told as in manual mode.
    QTest::newRow("a program run, a restarted clock")
        << false << "on t5000 t100 t200 t300 t400 off" << QStringList{"time100 x4"};
}

void TestResultRecalculation::oneWarningForEachProblemEpisode()
{
    QFETCH(bool, manual);
    QFETCH(QString, script);
    QFETCH(QStringList, boxes);
    ResultPath path;
    path.recalculators.setManual(manual);
    const QRegularExpression result(QStringLiteral("^t(\\d+)(?:d([\\d.]+))?$"));
    for (const QString& step : script.split(QLatin1Char(' '))) {
        const QRegularExpressionMatch match = result.match(step);
        if (step == QLatin1String("on") || step == QLatin1String("off"))
            path.setRunning(step == QLatin1String("on"));
        else if (step == QLatin1String("w")) {
            // Boxes from earlier steps may be queued already, so the wait is for one more than
            // now. qWaitFor runs the event loop meanwhile and gives up after 100 * 30 = 3000 ms,
            // which fails the row if no box comes.
            const int told = path.queue.requests.size();
            QVERIFY(QTest::qWaitFor([&] { return path.queue.requests.size() > told; },
                                    100 * ResultPath::kTellAfterMs));
        } else if (step.startsWith(QLatin1Char('i')))
            path.interval.setInterval(step.mid(1).toInt());
        else if (match.hasMatch())
            path.handler.handle(path.result(match.captured(1).toInt(),
                                            match.captured(2).isEmpty() ? 0.0
                                                                        : match.captured(2).toDouble()),
                                false);
        else
            QFAIL(qPrintable(step));
    }
    QStringList told;
    const QRegularExpression got(QStringLiteral("Time got: (\\d+) ms"));
    const QRegularExpression leftOut(QStringLiteral("Results left out: (\\d+)$"));
    for (const auto& request : path.queue.requests) {
        QStringList parts;
        // The distance text says "smaller than initial captured" too, so the time problem is known
        // by the "Time got" line right behind those words.
        if (request.text.contains(QStringLiteral("smaller than initial captured.\nTime got")))
            parts << QStringLiteral("time") + got.match(request.text).captured(1);
        if (request.text.contains(QStringLiteral("distance value smaller")))
            parts << QStringLiteral("distance");
        if (request.text.contains(QStringLiteral("during pause")))
            parts << QStringLiteral("pause");
        parts << QStringLiteral("x") + leftOut.match(request.text).captured(1);
        told << parts.join(QLatin1Char(' '));
    }
    QCOMPARE(told, boxes);
}

void TestResultRecalculation::authorshipCells_data()
{
    using Phase = Ryn::Stand::RunAuthorship::Phase;
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("to");
    // authorshipCells casts the two indexes straight to Phase and Event, so these names and the
    // rows and columns of the table must stay in the order of the enumerators.
    const char* phases[] = {"empty", "manual", "others"};
    const char* events[] = {"cleared", "manual started", "manual row", "program row",
                            "file loaded", "manual left"};
    // Every cell: rows the manual recording did not make are another's until
    // a clear or a Start the user agreed to.
    const Phase table[3][6] = {
        {Phase::Empty, Phase::Manual, Phase::Manual, Phase::Others, Phase::Others, Phase::Empty},
        {Phase::Empty, Phase::Manual, Phase::Manual, Phase::Others, Phase::Others, Phase::Others},
        {Phase::Empty, Phase::Manual, Phase::Others, Phase::Others, Phase::Others, Phase::Others},
    };
    for (int from = 0; from < 3; ++from)
        for (int event = 0; event < 6; ++event)
            QTest::addRow("%s + %s", phases[from], events[event])
                << from << event << int(table[from][event]);
}

void TestResultRecalculation::authorshipCells()
{
    using Authorship = Ryn::Stand::RunAuthorship;
    QFETCH(int, from);
    QFETCH(int, event);
    QFETCH(int, to);
    QCOMPARE(int(Authorship::next(Authorship::Phase(from), Authorship::Event(event))), to);
}

// The result path moves the authorship: a program run's row, a program
// choice away from Manual, a clear.
void TestResultRecalculation::authorshipFollowsTheResultPath()
{
    ResultPath path;
    const auto goesOn = [&path] {
        return path.recalculators.authorship().manualRecordingGoesOn();
    };
    // No program has been chosen yet: a new ResultPath records in manual mode, so the first row
    // puts the phase at Manual.
    path.setRunning(true);
    path.feed(path.result(5000));
    QCOMPARE(path.recalculators.authorship().phase(), Ryn::Stand::RunAuthorship::Phase::Manual);
    path.recalculators.setManual(true);  // the same program chosen again
    QVERIFY(goesOn());
    path.recalculators.setProfileActive();
    QVERIFY(!goesOn());
    // A reset empties the phase, and from there a manual recording may go on. The program choice
    // stays as it was, though, so the result at 6000 counts as a program's row and makes the run
    // another's.
    path.recalculators.reset();
    QVERIFY(goesOn());
    path.setRunning(true);
    path.feed(path.result(6000));
    QVERIFY(!goesOn());
}

void TestResultRecalculation::peakRowsAreRedAndNamed()
{
    ResultPath path;
    path.recalculators.setProfileActive();
    path.setRunning(true);
    path.feed(path.result(5000));
    path.feed(path.result(5100), true);
    path.feed(path.result(5200));
    path.feed(path.result(5300), true);
    const QColor red(255, 0, 0, 255);
    QList<int> red_rows;
    for (int row = 0; row < path.runData.count(); ++row) {
        if (path.runData.model().index(row, 0).data(Qt::ForegroundRole) == QVariant(red))
            red_rows << row;
    }
    // A later peak does not take the colour from an earlier one: rows 1 and 3 are both red, while
    // the context names only the last, row 3.
    QCOMPARE(red_rows, (QList<int>{1, 3}));
    QCOMPARE(path.runContext.peakIndex(), 3);
}

void TestResultRecalculation::peakFollowsItsRowWhenEarlierRowsComeLate()
{
    ResultPath path;
    path.recalculators.setProfileActive();
    path.interval.setInterval(100);
    path.setRunning(true);
    path.feed(path.result(5000));
    path.feed(path.result(5200));
    path.feed(path.result(5300), true);  // row 2
    QCOMPARE(path.runContext.peakIndex(), 2);
    // 5100 - 5000 = 100 belongs in row 1 and pushes the peak from row 2 to row 3. The index in the
    // context and the mark in the model have to move together, or the row at 200 would pass for
    // the peak.
    QCOMPARE(path.feed(path.result(5100)), QStringLiteral("100@1"));
    QCOMPARE(path.runContext.peakIndex(), 3);
    QCOMPARE(path.runData.time(3), 300);
    QVERIFY(path.runData.model().isSpecial(3));
    QVERIFY(!path.runData.model().isSpecial(2));
    path.feed(path.result(5400));  // after the peak: nothing moves
    QCOMPARE(path.runContext.peakIndex(), 3);
}

void TestResultRecalculation::clearEmptiesTheRunInOrderAndKeepsAcquisition()
{
    ResultPath path;
    // Both plots and the run's signal write to this one log, so it shows the order of calls across
    // the objects.
    QStringList log;
    RecordingPlot timePlot("time", log);
    RecordingPlot distancePlot("distance", log);
    Ryn::UnitSystemWrapper unitSystem;
    Ryn::Stand::LabelsUpdater labels(unitSystem, timePlot, distancePlot, path.runData);
    Ryn::Stand::RunUnitSystem runUnits(unitSystem, labels);
    Ryn::Stand::Cleaner cleaner(path.runData, path.runContext, distancePlot, timePlot,
                                path.recalculators, runUnits);
    connect(&path.runData, &Ryn::Stand::StandRunData::changed, this, [&log] { log << "run changed"; });

    path.recalculators.setProfileActive();
    path.setRunning(true);
    path.feed(path.result(5000));
    path.feed(path.result(5100), true);
    log.clear();
    cleaner.clear();
    // The run changes once and first; then each plot is replotted before it is zoomed, distance
    // before time.
    QCOMPARE(log, (QStringList{"run changed", "distance replot", "distance zoom", "time replot",
                               "time zoom"}));
    QVERIFY(path.runData.isEmpty());
    QCOMPARE(path.runContext.peakIndex(), -1);
    // The stand still runs: the next result opens a new run at 0.
    QCOMPARE(path.feed(path.result(9000)), QStringLiteral("0@0"));
    QCOMPARE(path.feed(path.result(9100)), QStringLiteral("100@1"));
}

void TestResultRecalculation::labelsFollowTheUnitSystem()
{
    QStringList log;
    RecordingPlot timePlot("time", log);
    RecordingPlot distancePlot("distance", log);
    Ryn::Stand::StandRunData runData;
    Ryn::UnitSystemWrapper unitSystem(static_cast<unsigned>(UnitSystem::Imperial));
    Ryn::Stand::LabelsUpdater labels(unitSystem, timePlot, distancePlot, runData);
    labels.update();
    // One update() sets the axes of both plots and the table header from the unit system of that
    // moment. Time carries no unit in any of them.
    QCOMPARE(timePlot.yLabel, QStringLiteral("Force [lbf]"));
    QCOMPARE(timePlot.xLabel, QStringLiteral("Time"));
    QCOMPARE(distancePlot.yLabel, QStringLiteral("Force [lbf]"));
    QCOMPARE(distancePlot.xLabel, QStringLiteral("Distance [in]"));
    QCOMPARE(runData.model().headerTexts(),
             (QStringList{"Time", "Force [lbf]", "Position [in]", "Distance [in]"}));

    // The stand's report moves the run while no file is shown; a shown file
    // keeps its units until a clear goes back to the stand's.
    Ryn::Stand::RunUnitSystem runUnits(unitSystem, labels);
    // The answer tells whether the run took the reported units: true here, false below, where a
    // loaded file holds its own.
    QVERIFY(runUnits.onStandUnitSystem(UnitSystem::Metric));
    QCOMPARE(runData.model().headerTexts(),
             (QStringList{"Time", "Force [N]", "Position [mm]", "Distance [mm]"}));
    runUnits.onFileLoaded(UnitSystem::Imperial);
    QVERIFY(!runUnits.onStandUnitSystem(UnitSystem::Metric));
    QCOMPARE(timePlot.yLabel, QStringLiteral("Force [lbf]"));
    runUnits.onCleared();
    QCOMPARE(timePlot.yLabel, QStringLiteral("Force [N]"));
    QCOMPARE(unitSystem.unitSystem(), static_cast<unsigned>(UnitSystem::Metric));
}

// The Q_OBJECT class stands in a .cpp file, so the moc code has to be included here for the
// program to link.
QTEST_MAIN(TestResultRecalculation)
#include "tst_resultrecalculation.moc"
