/*
 * Checks the point storage and the model on top of it, without any widget. The index tests start
 * from the same three points and cover the first, last, out-of-range and negative positions; the
 * label test watches the model's signals with spies. The storage keeps x and y as parallel
 * vectors, so the tests compare both after a change.
 */
#include "common/data/plots/PlotData.h"
#include "common/data/plots/PlotModel.h"

#include <QtTest>

using Series = QVector<double>;

class TestPlotData : public QObject
{
    Q_OBJECT

private slots:
    void indexAccess_data();
    void indexAccess();
    void insert_data();
    void insert();
    void clearKeepsStorage();
    void labels();
};

namespace {

// Three points (1, 10), (2, 20), (3, 30).
void fillThree(Common::PlotData& data)
{
    data.append(1, 10);
    data.append(2, 20);
    data.append(3, 30);
}

} // namespace

void TestPlotData::indexAccess_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<Series>("xAfterSet");
    QTest::addColumn<Series>("yAfterSet");

    QTest::newRow("first") << 0 << 1.0 << 10.0 << Series{-1, 2, 3} << Series{-2, 20, 30};
    // The setters write -1 to x and -2 to y, so a value landing in the wrong vector would show.
    QTest::newRow("last") << 2 << 3.0 << 30.0 << Series{1, 2, -1} << Series{10, 20, -2};
    // With three points, index 3 is already out of range: reading gives 0 and writing changes
    // nothing.
    QTest::newRow("at the count") << 3 << 0.0 << 0.0 << Series{1, 2, 3} << Series{10, 20, 30};
    QTest::newRow("past the count") << 7 << 0.0 << 0.0 << Series{1, 2, 3} << Series{10, 20, 30};
    QTest::newRow("negative") << -1 << 0.0 << 0.0 << Series{1, 2, 3} << Series{10, 20, 30};
}

void TestPlotData::indexAccess()
{
    QFETCH(int, index);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(Series, xAfterSet);
    QFETCH(Series, yAfterSet);
    Common::PlotData data;
    fillThree(data);

    // Reads come first, since the setters below overwrite the same point.
    QCOMPARE(data.x(index), x);
    QCOMPARE(data.y(index), y);
    data.setX(index, -1);
    data.setY(index, -2);
    QCOMPARE(data.xData(), xAfterSet);
    QCOMPARE(data.yData(), yAfterSet);
}

void TestPlotData::insert_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Series>("x");
    QTest::addColumn<Series>("y");

    QTest::newRow("front") << 0 << Series{9, 1, 2, 3} << Series{90, 10, 20, 30};
    QTest::newRow("middle") << 2 << Series{1, 2, 9, 3} << Series{10, 20, 90, 30};
    // Unlike the setters, an insertion accepts the count itself, and anything beyond it, as an
    // append.
    QTest::newRow("at the count appends") << 3 << Series{1, 2, 3, 9} << Series{10, 20, 30, 90};
    QTest::newRow("past the count appends") << 10 << Series{1, 2, 3, 9} << Series{10, 20, 30, 90};
    // A negative index is dropped and not clamped to the front.
    QTest::newRow("negative changes nothing") << -1 << Series{1, 2, 3} << Series{10, 20, 30};
}

void TestPlotData::insert()
{
    QFETCH(int, index);
    QFETCH(Series, x);
    QFETCH(Series, y);
    Common::PlotData data;
    fillThree(data);

    data.insert(index, 9, 90);

    QCOMPARE(data.xData(), x);
    QCOMPARE(data.yData(), y);
    QCOMPARE(data.size(), x.size());
}

void TestPlotData::clearKeepsStorage()
{
    Common::PlotData data;
    // Clearing data that never held a point must work as well.
    data.clear();
    QVERIFY(data.isEmpty());

    fillThree(data);
    // Compared after the clear, because the emptied vector has to keep its memory for the next
    // run.
    const int capacity = data.xData().capacity();
    data.clear();
    QCOMPARE(data.size(), 0);
    QVERIFY(data.isEmpty());
    QVERIFY(data.yData().isEmpty());
    QCOMPARE(data.xData().capacity(), capacity);
}

void TestPlotData::labels()
{
    Common::PlotData data;
    Common::PlotModel model(&data);
    // Has to exist before the labels are set, as a spy records only later signals.
    QSignalSpy spy(&model, &Common::AbstractPlotModel::labelChanged);
    QCOMPARE(model.plotData(), &data);

    model.setXLabel(QStringLiteral("Time"));
    // The repeated text still emits, which is why three signals are expected for two different
    // labels. Their first argument is the axis: 0 for x, 1 for y.
    model.setXLabel(QStringLiteral("Time"));
    model.setYLabel(QStringLiteral("Force"));

    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(1).at(0).toInt(), 0);
    QCOMPARE(spy.at(2).at(0).toInt(), 1);
    QCOMPARE(model.label(0), QStringLiteral("Time"));
    QCOMPARE(model.label(1), QStringLiteral("Force"));
    // An axis number beyond the two gives an empty text.
    QVERIFY(model.label(2).isEmpty());

    QSignalSpy changed(&model, &Common::AbstractPlotModel::curveDataChanged);
    model.notifyDataChanged();
    QCOMPARE(changed.count(), 1);
}

// The guiless main is enough because nothing here creates a widget.
QTEST_GUILESS_MAIN(TestPlotData)
#include "tst_plotdata.moc"
