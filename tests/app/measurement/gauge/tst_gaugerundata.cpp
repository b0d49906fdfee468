/*
 * Feeds forces with their intervals into a gauge run and checks what comes out on each side: table
 * cells, curve, statistics and change signals. RunData owns the table model, the plot model and
 * the statistics, and an append or a clear has to move them together. StatsModel is built on the
 * run's statistics before samples arrive, so its values must follow the run without being rebuilt.
 * The data slots hold forces or intervals with hand-worked results, and the matching tests replay
 * them into a fresh run. Signal spies are attached before the step they judge, since they count
 * only from then on.
 */
#include "app/measurement/gauge/ForcegaugeRecord.h"
#include "app/measurement/gauge/RunData.h"
#include "app/measurement/gauge/RunDataAggregated.h"
#include "app/measurement/gauge/StatisticText.h"
#include "app/measurement/gauge/StatsModel.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

using Ryn::Fg::RunData;
using Ryn::Fg::StatsModel;

namespace {

// What the statistics show, in the model's id order.
QVariantList shown(const StatsModel& stats)
{
    // Ids 0 to 5 give minimum, maximum, sum, average, count and a last figure that is 0 in the
    // rows here. The expected lists are written in this order.
    QVariantList values;
    for (int id = 0; id <= 5; ++id)
        values << stats.value(id);
    return values;
}

QString cell(const RunData& data, int row, int column)
{
    // No role is passed, so this reads the display text, as a table view would show it.
    const QAbstractItemModel* model = data.model();
    return model->data(model->index(row, column)).toString();
}

} // namespace

class TestGaugeRunData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order. A slot whose name ends in _data is not a test:
    // it fills the rows for the slot of the same name, which then runs once for each row.
    void statistics_data();
    void statistics();
    void statisticTexts_data();
    void statisticTexts();
    void statisticsAtTheLimits_data();
    void statisticsAtTheLimits();
    void rowTimes();
    void curveOfAnUntimedRun_data();
    void curveOfAnUntimedRun();
    void replacedRowsKeepTheirCurve_data();
    void replacedRowsKeepTheirCurve();
    void cellsAndRowsOutside();
    void forceCellsStayShort_data();
    void forceCellsStayShort();
    void clearResetsOnceAndOnlyWhenFull();
    void refreshOrder();
    void runStateStart();
};

void TestGaugeRunData::statistics_data()
{
    QTest::addColumn<QList<double>>("forces");
    // minimum, maximum, sum, average, count
    QTest::addColumn<QVariantList>("expected");

    QTest::newRow("empty run shows five zeros") << QList<double>{}
                                                << QVariantList{0.0, 0.0, 0.0, 0.0, 0, 0};
    // A minimum that started at 0 would stay there with only positive forces; the next row asks
    // the same of the maximum with only negative ones. For 5, 7, 6 the sum is 18 and the average
    // 18 / 3 = 6.
    QTest::newRow("positive forces: minimum from the samples")
        << QList<double>{5, 7, 6} << QVariantList{5.0, 7.0, 18.0, 6.0, 3, 0};
    QTest::newRow("negative forces: maximum from the samples")
        << QList<double>{-2, -4} << QVariantList{-4.0, -2.0, -6.0, -3.0, 2, 0};
    QTest::newRow("one sample sets both") << QList<double>{2.5}
                                          << QVariantList{2.5, 2.5, 2.5, 2.5, 1, 0};
    QTest::newRow("both signs") << QList<double>{3, -1, 0.5}
                                << QVariantList{-1.0, 3.0, 2.5, 2.5 / 3, 3, 0};
}

void TestGaugeRunData::statistics()
{
    QFETCH(QList<double>, forces);
    QFETCH(QVariantList, expected);
    RunData data;
    // Built while the run is still empty, so the figures read later show whether the model follows
    // the run.
    StatsModel stats(data.statistics());
    for (double force : forces)
        data.appendForce(10, force);
    const QVariantList values = shown(stats);
    QCOMPARE(values, expected);
    // QVariant equality converts between number types, so an int 0 equals a 0.0 in the list above.
    // The types need checks of their own, as the text of a figure may depend on them.
    QCOMPARE(values.at(4).userType(), int(QMetaType::Int));
    QCOMPARE(values.at(5).userType(), int(QMetaType::Int));
    QCOMPARE(values.at(0).userType(), int(QMetaType::Double));

    // After a clear the same samples give the same figures again.
    data.clear();
    QCOMPARE(shown(stats), (QVariantList{0.0, 0.0, 0.0, 0.0, 0, 0}));
    for (double force : forces)
        data.appendForce(10, force);
    QCOMPARE(shown(stats), expected);
}

void TestGaugeRunData::statisticTexts_data()
{
    // A QVariant column lets one table hold both the int count and the double figures.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("count") << QVariant(1234567) << "1234567";
    QTest::newRow("average of thirds") << QVariant(5.0 / 3.0) << "1.66667";
    QTest::newRow("force as measured") << QVariant(-12.125) << "-12.125";
    QTest::newRow("small force") << QVariant(-0.000123456789) << "-0.000123457";
    QTest::newRow("large sum: its integer") << QVariant(12345678.9) << "12345679";
    // With six significant digits 999999.7 would turn into 1e+06. From this size on the text is
    // the rounded integer instead, as in 12345678.9 giving 12345679.
    QTest::newRow("rounds up to a million") << QVariant(999999.7) << "1000000";
    QTest::newRow("no minus zero") << QVariant(-0.0) << "0";
    QTest::newRow("beyond 15 digits: exponent") << QVariant(1e300) << "1e+300";
}

void TestGaugeRunData::statisticTexts()
{
    QFETCH(QVariant, value);
    QTEST(Ryn::Fg::statisticText(value), "text");
}

void TestGaugeRunData::statisticsAtTheLimits_data()
{
    QTest::addColumn<QList<double>>("forces");
    // Minimum, maximum, sum, average as the page shows them.
    QTest::addColumn<QStringList>("texts");

    const double largest = std::numeric_limits<double>::max();
    const double smallest = std::numeric_limits<double>::denorm_min();
    // Added as plain doubles, two of the largest overflow to infinity. The expected sum is their
    // true total, about 3.59539e+308, and the average is back in range at 1.79769e+308.
    QTest::newRow("two largest") << QList<double>{largest, largest}
        << QStringList{"1.79769e+308", "1.79769e+308", "3.59539e+308", "1.79769e+308"};
    QTest::newRow("two lowest") << QList<double>{-largest, -largest}
        << QStringList{"-1.79769e+308", "-1.79769e+308", "-3.59539e+308", "-1.79769e+308"};
    QTest::newRow("three largest: the average rounds to the largest")
        << QList<double>{largest, largest, largest}
        << QStringList{"1.79769e+308", "1.79769e+308", "5.39308e+308", "1.79769e+308"};
    QTest::newRow("ten times 1e308") << QVector<double>(10, 1e308).toList()
        << QStringList{"1e+308", "1e+308", "1e+309", "1e+308"};
    // The running sum leaves the double range after two forces and returns with the next two. What
    // remains is exactly 5, and 5 / 5 gives the average 1; a sum that had once become infinite
    // could not come back.
    QTest::newRow("past the range and back")
        << QList<double>{largest, largest, -largest, -largest, 5.0}
        << QStringList{"-1.79769e+308", "1.79769e+308", "5", "1"};
    QTest::newRow("small forces on a large sum")
        << QList<double>{largest, 1.0, smallest, largest}
        << QStringList{"4.94066e-324", "1.79769e+308", "3.59539e+308", "8.98847e+307"};
    // Halving each force before adding would not do here: half of the smallest double rounds to 0,
    // and so the average would fall below the minimum.
    QTest::newRow("smallest") << QList<double>{smallest, smallest}
        << QStringList{"4.94066e-324", "4.94066e-324", "9.88131e-324", "4.94066e-324"};
}

// Finite forces give finite figures: a sum past the largest double shows
// with its exponent, and the average stays between the extremes.
void TestGaugeRunData::statisticsAtTheLimits()
{
    QFETCH(QList<double>, forces);
    QFETCH(QStringList, texts);
    RunData data;
    StatsModel stats(data.statistics());
    for (double force : forces)
        data.appendForce(10, force);
    QStringList shownTexts;
    for (int id : {StatsModel::Minimum, StatsModel::Maximum, StatsModel::Sum, StatsModel::Average})
        shownTexts << Ryn::Fg::statisticText(stats.value(id));
    QCOMPARE(shownTexts, texts);
    // Checks the number itself as well as its text.
    QVERIFY(std::isfinite(data.statistics().average()));
}

void TestGaugeRunData::rowTimes()
{
    RunData data;
    data.appendForce(250, 1.0);  // first row at 0 whatever the interval
    data.appendForce(250, 2.0);
    data.appendForce(0, 3.0);
    data.appendForce(3600000, 4.0);
    QCOMPARE(data.rowCount(), 4);
    // Times are running totals of the intervals, except that the first interval is dropped: 0,
    // then 0 + 250, then 250 + 0, then 250 + 3600000 = 3600250.
    QCOMPARE(data.time(0), 0u);
    QCOMPARE(data.time(1), 250u);
    QCOMPARE(data.time(2), 250u);
    QCOMPARE(data.time(3), 3600250u);
    QCOMPARE(cell(data, 0, 0), QStringLiteral("00:00:000"));
    QCOMPARE(cell(data, 1, 0), QStringLiteral("00:00:250"));
    // An hour on, the minutes count on instead of starting again.
    QCOMPARE(cell(data, 3, 0), QStringLiteral("60:00:250"));

    // The curve holds the same points.
    const auto* plot = data.plotModel().plotData();
    QCOMPARE(plot->xData(), (QVector<double>{0, 250, 250, 3600250}));
    QCOMPARE(plot->yData(), (QVector<double>{1, 2, 3, 4}));
}

// The curve's x values are times as long as they can tell rows apart. A second row still at 0
// turns them into sample numbers 1, 2, 3, and the first later time turns the whole curve back, old
// points included. Each turn counts as one switch, so 0, 0, 0, 100 makes two.
void TestGaugeRunData::curveOfAnUntimedRun_data()
{
    QTest::addColumn<QList<int>>("intervals");
    QTest::addColumn<QVector<double>>("curveX");
    QTest::addColumn<bool>("xIsTime");
    QTest::addColumn<int>("switches");

    QTest::newRow("one row at 0: a time") << QList<int>{0} << QVector<double>{0} << true << 0;
    QTest::newRow("rows all at 0: sample numbers") << QList<int>{0, 0, 0}
                                                   << QVector<double>{1, 2, 3} << false << 1;
    QTest::newRow("a time after them: times again") << QList<int>{0, 0, 0, 100}
                                                    << QVector<double>{0, 0, 0, 100} << true << 2;
    // Two rows share the time 25, yet the run stays timed: only a run whose rows are all at 0
    // counts as untimed.
    QTest::newRow("timed from the second row") << QList<int>{0, 25, 0}
                                               << QVector<double>{0, 25, 25} << true << 0;
}

void TestGaugeRunData::curveOfAnUntimedRun()
{
    QFETCH(QList<int>, intervals);
    RunData data;
    // Attached before the first row, so a switch during the appends is counted too.
    QSignalSpy labels(&data.plotModel(), &Common::AbstractPlotModel::labelChanged);
    for (int i = 0; i < intervals.size(); ++i)
        data.appendForce(intervals.at(i), i + 1.5);
    QTEST(data.plotModel().plotData()->xData(), "curveX");
    QTEST(data.plotModel().xIsTime(), "xIsTime");
    QCOMPARE(data.isUntimed(), !data.plotModel().xIsTime());
    // The table keeps the times as they are.
    for (int row = 0; row < intervals.size(); ++row)
        QCOMPARE(data.force(row), row + 1.5);
    // Every switch of the scale is announced; a cleared run is timed again.
    QTEST(int(labels.count()), "switches");
    // The switches are compared before this, because clearing an untimed run changes the scale
    // once more.
    data.clear();
    QVERIFY(data.plotModel().xIsTime());
}

void TestGaugeRunData::replacedRowsKeepTheirCurve_data()
{
    curveOfAnUntimedRun_data();
}

// A file read aside becomes the run whole: rows, curve and its kind of x,
// statistics; the run it was read into is left empty and timed.
void TestGaugeRunData::replacedRowsKeepTheirCurve()
{
    QFETCH(QList<int>, intervals);
    RunData read;
    for (int i = 0; i < intervals.size(); ++i)
        read.appendForce(intervals.at(i), i + 1.5);
    RunData run;
    // Forces below those read in: had the old rows stayed in the statistics, the minimum would be
    // -8 and not 1.5.
    run.appendForce(0, -7.0);
    run.appendForce(10, -8.0);
    // Attached after the two appends, so it counts the replacement alone.
    QSignalSpy changed(&run, &RunData::changed);

    // The argument is changed as well: its rows move over and it ends up empty.
    run.replaceRowsWith(read);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(run.rowCount(), intervals.size());
    QTEST(run.plotModel().plotData()->xData(), "curveX");
    QTEST(run.plotModel().xIsTime(), "xIsTime");
    QCOMPARE(run.isUntimed(), !run.plotModel().xIsTime());
    QCOMPARE(run.statistics().count(), intervals.size());
    QCOMPARE(run.statistics().minimum(), 1.5);
    // Row i was given the force i + 1.5, so the last of n rows holds n + 0.5, for example 4.5 with
    // four rows.
    QCOMPARE(run.force(intervals.size() - 1), intervals.size() + 0.5);
    QVERIFY(read.isEmpty());
    QCOMPARE(read.statistics().count(), 0);
    QVERIFY(read.plotModel().plotData()->xData().isEmpty());
    QVERIFY(read.plotModel().xIsTime());
}

void TestGaugeRunData::cellsAndRowsOutside()
{
    RunData data;
    data.appendForce(1, 1234567.0);
    data.appendForce(1, 12.345678);
    // General number formatting would write this one as -2.5e-05; the cell keeps plain decimals.
    data.appendForce(1, -0.000025);
    // Every digit of the force shows.
    QCOMPARE(cell(data, 0, 1), QStringLiteral("1234567"));
    QCOMPARE(cell(data, 1, 1), QStringLiteral("12.345678"));
    QCOMPARE(cell(data, 2, 1), QStringLiteral("-0.000025"));
    QCOMPARE(data.model()->columnCount(), 2);
    // A record has two columns, time and force, so column 2 gives an invalid value.
    QVERIFY(!Ryn::Fg::ForcegaugeRecord(5, 1.0).value(2).isValid());
    QCOMPARE(data.model()->headerData(0, Qt::Horizontal, Qt::UserRole).toString(),
             QStringLiteral("Time"));
    QCOMPARE(data.model()->headerData(1, Qt::Horizontal, Qt::UserRole).toString(),
             QStringLiteral("Force"));

    // Three rows were added, so row 3 is the first one past the end. Rows outside the run,
    // negative ones included, read as 0 instead of failing.
    QCOMPARE(data.force(3), 0.0);
    QCOMPARE(data.time(3), 0u);
    QCOMPARE(data.force(-1), 0.0);
    QCOMPARE(data.force(1), 12.345678);
}

void TestGaugeRunData::forceCellsStayShort_data()
{
    QTest::addColumn<double>("force");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    const double largest = std::numeric_limits<double>::max();
    QTest::newRow("ordinary") << -1234.567 << "-1234.567" << "";
    QTest::newRow("sixteen digits") << 1234567890123456.0 << "1234567890123456" << "";
    QTest::newRow("large, with decimals") << -123456789012.34 << "-123456789012.34" << "";
    // This value lies above 2^53, where doubles are 2 apart, so the literal is stored as
    // 12345678901234568. The cell rounds it to nine significant digits and the tool tip gives the
    // stored number.
    QTest::newRow("seventeen digits")
        << 12345678901234567.0 << "1.23456789e+16" << "12345678901234568";
    // The short exponent form already says everything here, so no tool tip is expected.
    QTest::newRow("1.7e308") << 1.7e308 << "1.7e+308" << "";
    QTest::newRow("-1.7e308") << -1.7e308 << "-1.7e+308" << "";
    QTest::newRow("1e308") << 1e308 << "1e+308" << "";
    QTest::newRow("largest") << largest << "1.79769313e+308" << "1.7976931348623157e+308";
    QTest::newRow("lowest") << -largest << "-1.79769313e+308" << "-1.7976931348623157e+308";
    QTest::newRow("small, in a cell") << -0.000025 << "-0.000025" << "";
    QTest::newRow("tiny") << 0.000000000012345 << "1.2345e-11" << "";
    QTest::newRow("1e-300") << 1e-300 << "1e-300" << "";
    // The tool tip can be shorter than the cell: 5e-324 is enough to read back as the same double,
    // while the cell writes nine digits.
    QTest::newRow("smallest") << std::numeric_limits<double>::denorm_min() << "4.94065646e-324"
                              << "5e-324";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "inf" << "";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "nan" << "";
}

// A force shows in its usual plain form while it is as short as a cell
// takes; beyond, with an exponent, and the whole number in its tool tip when
// the cell rounds it.
void TestGaugeRunData::forceCellsStayShort()
{
    QFETCH(double, force);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    RunData data;
    data.appendForce(1, force);
    const QModelIndex index = data.model()->index(0, 1);
    QCOMPARE(index.data().toString(), text);
    // A missing tool tip is an invalid QVariant, whose text is empty, so the empty expectation
    // covers it.
    QCOMPARE(index.data(Qt::ToolTipRole).toString(), toolTip);
    if (!toolTip.isEmpty())
        QCOMPARE(toolTip.toDouble(), force);
    // The time column has no tool tip, whatever the force beside it.
    QVERIFY(!data.model()->index(0, 0).data(Qt::ToolTipRole).isValid());
    // The run keeps every digit.
    if (!std::isnan(force))
        QCOMPARE(data.force(0), force);
}

void TestGaugeRunData::clearResetsOnceAndOnlyWhenFull()
{
    RunData data;
    QSignalSpy changed(&data, &RunData::changed);
    QSignalSpy curve(&data.plotModel(), &Common::AbstractPlotModel::curveDataChanged);
    // Clearing an empty run changes nothing and must therefore signal nothing.
    data.clear();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(curve.count(), 0);

    data.appendForce(5, 1.0);
    data.appendForce(5, 2.0);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(curve.count(), 2);

    // The curve and the statistics are empty before anybody hears of the change.
    QList<int> seenRows;
    // The connection is direct, so the lambda runs inside the signal and sees the run as any
    // listener would at that moment. It is made after the two appends, so the three zeros come
    // from the clear alone.
    connect(&data, &RunData::changed, this, [&] {
        seenRows << data.rowCount() << data.plotModel().plotData()->xData().size()
                 << data.statistics().count();
    });
    data.clear();
    QCOMPARE(changed.count(), 3);
    QCOMPARE(curve.count(), 3);
    QCOMPARE(seenRows, (QList<int>{0, 0, 0}));
    QVERIFY(data.isEmpty());
    data.appendForce(5, 7.0);
    // The clock starts over with the clear: the interval 5 of the new first row is dropped again.
    QCOMPARE(data.time(0), 0u);
}

// A refresh announces ids 0 to 4 in ascending order, once each, even though no figure changed. Id
// 5 is not announced.
void TestGaugeRunData::refreshOrder()
{
    RunData data;
    StatsModel stats(data.statistics());
    QSignalSpy spy(&stats, &StatsModel::valueChanged);
    stats.refresh();
    QList<int> ids;
    for (const QList<QVariant>& arguments : spy)
        ids << arguments.at(0).toInt();
    QCOMPARE(ids, (QList<int>{0, 1, 2, 3, 4}));
}

// A new run starts with interval 1 and newtons. Clearing removes the rows but leaves the interval
// and the unit as they were set.
void TestGaugeRunData::runStateStart()
{
    Ryn::Fg::RunDataAggregated run;
    QCOMPARE(run.interval().interval(), 1);
    QCOMPARE(run.unit().unit(), QStringLiteral("N"));
    run.interval().setInterval(100);
    run.unit().setUnit(QStringLiteral("lbf"));
    run.runData().appendForce(100, 1.0);
    run.runData().clear();
    QCOMPARE(run.interval().interval(), 100);
    QCOMPARE(run.unit().unit(), QStringLiteral("lbf"));
}

// Runs under a QCoreApplication, so a test here cannot create widgets.
QTEST_GUILESS_MAIN(TestGaugeRunData)
#include "tst_gaugerundata.moc"
