/*
 * Checks the rows, plot series and signals of a StandRunData and the cell texts of a
 * StandTableRecord. A row goes in through insert, which finds its place by time, or through
 * append, which puts it last. The tests read it back through the row getters, the table model and
 * the two plot models, which must agree on the order of rows. The helpers derive a row's numbers
 * from its time, so expected values can be worked out by hand. Data objects are local to a test,
 * so no rows carry over.
 */
#include "app/measurement/stand/StandRunData.h"
#include "app/measurement/stand/StandTableRecord.h"
#include "tests/support/InstalledLanguage.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>

using Common::Communication::DoubleWithAccuracy;
using Ryn::Stand::StandRunData;

namespace {

// The signals of one run data object, in the order they came.
class SignalLog : public QObject
{
public:
    // All three connections write into one list, which is what makes the order between different
    // senders comparable. With the logger as context object, they end when it is destroyed.
    explicit SignalLog(StandRunData& data)
    {
        connect(&data.timePlotModel(), &Common::PlotModel::curveDataChanged, this,
                [this] { log << "time"; });
        connect(&data.distancePlotModel(), &Common::PlotModel::curveDataChanged, this,
                [this] { log << "distance"; });
        connect(&data, &StandRunData::changed, this, [this] { log << "changed"; });
    }
    QStringList log;
};

// Derives the numbers from the time: 150 gives force 15.0, position 1.5 and distance 0.15, with 1,
// 2 and 3 decimals. Returns the row that insert chose.
int insertAt(StandRunData& data, int time, bool special = false)
{
    return data.insert(time, {time / 10.0, 1}, {time / 100.0, 2}, {time / 1000.0, 3}, special);
}

QList<int> times(const StandRunData& data)
{
    QList<int> result;
    for (int row = 0; row < data.count(); ++row)
        result << data.time(row);
    return result;
}

// Judges a row by the text colour of its column 2 alone. The colour must equal opaque red exactly;
// an unmarked cell compares unequal and is left out.
QList<int> redRows(const StandRunData& data)
{
    QList<int> rows;
    const QColor red(255, 0, 0, 255);
    for (int row = 0; row < data.count(); ++row) {
        if (data.model().data(data.model().index(row, 2), Qt::ForegroundRole) == QVariant(red))
            rows << row;
    }
    return rows;
}

} // namespace

class TestStandRunData : public QObject
{
    Q_OBJECT

private slots:
    void cellsShowAtLeastTwoDecimals_data();
    void cellsShowAtLeastTwoDecimals();
    void numberCellsStayShort_data();
    void numberCellsStayShort();
    void cellsFollowTheLanguage_data();
    void cellsFollowTheLanguage();
    void headerKeysAreUserData();
    void insertKeepsTimeOrder_data();
    void insertKeepsTimeOrder();
    void seriesFollowTheRows();
    void everyChangeAnnouncesPlotsThenRun();
    void markedRowsMoveWithInsertsAbove();
    void markingIsNoChange();
    void rowsOutsideReadZero();
    void headerLabelSetsDisplayText();
};

void TestStandRunData::cellsShowAtLeastTwoDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    // The decimals are a minimum of two, not a fixed count: 12.5 with 1 decimal is padded to
    // 12.50, while with 3 it keeps 12.500.
    QTest::newRow("no decimals") << 3.0 << 0 << "3.00";
    QTest::newRow("one decimal") << 12.5 << 1 << "12.50";
    QTest::newRow("three decimals") << 12.5 << 3 << "12.500";
    QTest::newRow("five decimals") << 3.14159 << 5 << "3.14159";
    QTest::newRow("negative") << -0.5 << 1 << "-0.50";
}

void TestStandRunData::cellsShowAtLeastTwoDecimals()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);

    // The cast is explicit because braces refuse to narrow an int.
    const DoubleWithAccuracy number{value, static_cast<quint16>(decimals)};
    const Ryn::StandTableRecord record(61005, number, number, number);
    QCOMPARE(record.columnCount(), 4);
    for (int column = 1; column <= 3; ++column)
        QCOMPARE(record.value(column).toString(), text);
    // 61005 ms is 1 minute, 1 second and 5 ms, with the milliseconds padded to three digits.
    QCOMPARE(record.value(0).toString(), QStringLiteral("01:01:005"));
    // Columns run from 0 to 3, so 4 is the first one outside and must give an invalid value.
    QVERIFY(!record.value(4).isValid());
}

void TestStandRunData::numberCellsStayShort_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("ordinary") << -4321.25 << 2 << "-4321.25" << "";
    QTest::newRow("large but ordinary") << -99999.999 << 3 << "-99999.999" << "";
    QTest::newRow("many decimals, in a cell") << 0.0000001 << 7 << "0.0000001" << "";
    // Written out, this number is too long for a cell, so it is rounded to 1.23e+06. The rounding
    // loses digits, hence the tool tip.
    QTest::newRow("seven digits and three decimals")
        << 1234567.891 << 3 << "1.23e+06" << "1234567.891";
    // The exponent form is exact here, so there is nothing for a tool tip to add.
    QTest::newRow("1e308 N") << 1e308 << 0 << "1e+308" << "";
    // The mantissa 1.797... rounds to 1.80 and drops its trailing zero, giving -1.8e+308.
    QTest::newRow("lowest")
        << -std::numeric_limits<double>::max() << 0 << "-1.8e+308" << "-1.7976931348623157e+308";
    QTest::newRow("1e-300 written out") << 1e-300 << 300 << "1e-300" << "";
    QTest::newRow("more decimals than a cell takes") << 1.5 << 20 << "1.5" << "";
}

// Three number columns share the stand view's table: a number shows with
// its decimals while that fits; beyond, with an exponent, and the whole
// number in its tool tip when the cell rounds it.
void TestStandRunData::numberCellsStayShort()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    StandRunData data;
    const DoubleWithAccuracy number{value, static_cast<quint16>(decimals)};
    data.append(100, number, number, number);
    for (int column = 1; column <= 3; ++column) {
        const QModelIndex index = data.model().index(0, column);
        QCOMPARE(index.data().toString(), text);
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), toolTip);
    }
    // The tool tip has to carry enough digits to parse back to the very same double.
    if (!toolTip.isEmpty())
        QCOMPARE(toolTip.toDouble(), value);
    // Column 0 holds the time, which is never shortened here: its tool tip is invalid, not just
    // empty.
    QVERIFY(!data.model().index(0, 0).data(Qt::ToolTipRole).isValid());
}

void TestStandRunData::cellsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // 2.3, -0.5 and 1234567.891 as cells
    QTest::addColumn<QString>("toolTip");   // of the shortened one

    QTest::newRow("English: points") << "en" << QStringList{"2.30", "-0.50", "1.23e+06"} << "1234567.891";
    QTest::newRow("Polish: commas") << "pl" << QStringList{"2,30", "-0,50", "1,23e+06"} << "1234567,891";
}

// The table is the page's: its numbers follow the program's language, not
// the separators files are written with.
void TestStandRunData::cellsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    // Installed before the rows are added and kept in scope to the end, so every cell is read
    // under this language.
    const InstalledLanguage installed(language);
    QVERIFY(installed.loaded());

    StandRunData data;
    const QList<DoubleWithAccuracy> numbers{{2.3, 1}, {-0.5, 1}, {1234567.891, 3}};
    for (int row = 0; row < numbers.size(); ++row) {
        const DoubleWithAccuracy& number = numbers.at(row);
        data.append(100 * row, number, number, number);
        for (int column = 1; column <= 3; ++column)
            QCOMPARE(data.model().index(row, column).data().toString(), texts.at(row));
    }
    // QTEST takes the expected value straight from the data column of that name.
    QTEST(data.model().index(2, 1).data(Qt::ToolTipRole).toString(), "toolTip");
}

void TestStandRunData::headerKeysAreUserData()
{
    StandRunData data;
    // These texts are the columns' keys, apart from the labels shown; their order is the column
    // order.
    QCOMPARE(data.model().userDataTexts(), (QStringList{"Time", "Force", "Position", "Distance"}));
    QCOMPARE(data.model().columnCount(), 4);
}

void TestStandRunData::insertKeepsTimeOrder_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("after");

    QTest::newRow("empty") << QList<int>{} << 100 << 0 << QList<int>{100};
    QTest::newRow("late result") << QList<int>{100, 200, 300} << 150 << 1 << QList<int>{100, 150, 200, 300};
    QTest::newRow("before the first") << QList<int>{100, 200} << 50 << 0 << QList<int>{50, 100, 200};
    QTest::newRow("equal to the last appends") << QList<int>{100, 200} << 200 << 2 << QList<int>{100, 200, 200};
    // An equal time goes behind those already there: the new 200 passes rows 1 and 2 and lands at
    // row 3, before 300.
    QTest::newRow("equal times keep arrival order")
        << QList<int>{100, 200, 200, 300} << 200 << 3 << QList<int>{100, 200, 200, 200, 300};
    QTest::newRow("equal to the first") << QList<int>{100, 200} << 100 << 1 << QList<int>{100, 100, 200};
}

void TestStandRunData::insertKeepsTimeOrder()
{
    QFETCH(QList<int>, before);
    QFETCH(int, time);
    QFETCH(int, row);
    QFETCH(QList<int>, after);

    StandRunData data;
    for (const int t : before)
        insertAt(data, t);
    // The newcomer is told apart from equal times by its distance.
    QCOMPARE(data.insert(time, {1.0, 1}, {2.0, 1}, {-7.0, 1}, false), row);
    QCOMPARE(times(data), after);
    // The rows set up by insertAt have positive distances, so -7.0 can only be the new row.
    QCOMPARE(data.distance(row), -7.0);
}

void TestStandRunData::seriesFollowTheRows()
{
    StandRunData data;
    // 150 comes last on purpose: both series have to take a point in the middle, not only at the
    // end.
    for (const int t : {100, 200, 300, 150})
        insertAt(data, t);
    // The references are taken once and read again after the append below, so the plot data must
    // be updated in place. The time plot draws force over time, the distance plot force over
    // distance.
    const Common::IPlotData& time = *data.timePlotModel().plotData();
    const Common::IPlotData& distance = *data.distancePlotModel().plotData();
    QCOMPARE(time.xData(), (QVector<double>{100, 150, 200, 300}));
    QCOMPARE(time.yData(), (QVector<double>{10, 15, 20, 30}));
    QCOMPARE(distance.xData(), (QVector<double>{0.1, 0.15, 0.2, 0.3}));
    QCOMPARE(distance.yData(), time.yData());
    QCOMPARE(data.force(1), 15.0);
    QCOMPARE(data.position(1), 1.5);

    // Append does not sort: 50 stays behind 300, in the rows and in the series alike.
    data.append(50, {5.0, 0}, {0.5, 1}, {0.05, 2});
    QCOMPARE(times(data), (QList<int>{100, 150, 200, 300, 50}));
    QCOMPARE(time.xData().last(), 50.0);
}

void TestStandRunData::everyChangeAnnouncesPlotsThenRun()
{
    StandRunData data;
    SignalLog signalLog(data);
    const QStringList once{"time", "distance", "changed"};

    // Clearing an empty run changes nothing and so must stay silent.
    data.clear();
    QCOMPARE(signalLog.log, QStringList());
    insertAt(data, 100);
    QCOMPARE(signalLog.log, once);
    data.append(200, {}, {}, {});
    QCOMPARE(signalLog.log, once + once);
    signalLog.log.clear();
    // With rows present, clear announces itself like an insert: one signal from each plot, then
    // one from the run.
    data.clear();
    QCOMPARE(signalLog.log, once);
    QVERIFY(data.isEmpty());
    QCOMPARE(data.timePlotModel().plotData()->xData().size(), 0);
    QCOMPARE(data.distancePlotModel().plotData()->xData().size(), 0);
}

void TestStandRunData::markedRowsMoveWithInsertsAbove()
{
    StandRunData data;
    for (const int t : {100, 200, 300, 400})
        insertAt(data, t);
    // Row 2 is time 300. The mark belongs to that result, not to the row number, so it must follow
    // when rows shift.
    data.markSpecial(2);
    insertAt(data, 150);  // lands at row 1, above the marked row
    QCOMPARE(redRows(data), (QList<int>{3}));
    QCOMPARE(data.time(3), 300);
    insertAt(data, 500);  // below: nothing moves
    insertAt(data, 300, true);  // after the equal time: row 4
    QCOMPARE(redRows(data), (QList<int>{3, 4}));
    // Clearing must forget the marks too, or a new row could come out red at an old index.
    data.clear();
    insertAt(data, 100);
    QCOMPARE(redRows(data), QList<int>());
}

void TestStandRunData::markingIsNoChange()
{
    StandRunData data;
    insertAt(data, 100);
    insertAt(data, 200);
    SignalLog signalLog(data);
    QSignalSpy cells(&data.model(), &QAbstractItemModel::dataChanged);
    // With two rows, only 1 is valid; 2 and -1 are ignored. Marking repaints cells, so the model
    // reports one dataChanged, but the plots and the run stay silent.
    data.markSpecial(1);
    data.markSpecial(2);
    data.markSpecial(-1);
    QCOMPARE(signalLog.log, QStringList());
    QCOMPARE(cells.count(), 1);
    QCOMPARE(redRows(data), (QList<int>{1}));
}

void TestStandRunData::rowsOutsideReadZero()
{
    StandRunData data;
    insertAt(data, 100);
    // Covers below the range, exactly the row count, and well past it.
    for (const int row : {-1, 1, 5}) {
        QCOMPARE(data.time(row), 0);
        QCOMPARE(data.force(row), 0.0);
        QCOMPARE(data.position(row), 0.0);
        QCOMPARE(data.distance(row), 0.0);
    }
}

void TestStandRunData::headerLabelSetsDisplayText()
{
    StandRunData data;
    // Only the display text is replaced; the key under the user role has to survive.
    data.setHeaderLabel(1, "Force [N]");
    QCOMPARE(data.model().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Force [N]"));
    QCOMPARE(data.model().headerData(1, Qt::Horizontal, Qt::UserRole).toString(),
             QStringLiteral("Force"));
}

// The class is declared in a .cpp, so its moc output is included here for the meta-object to be
// built.
QTEST_MAIN(TestStandRunData)
#include "tst_standrundata.moc"
