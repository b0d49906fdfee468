/*
 * Checks how a plot widget follows the model bound to it: when it redraws, how often it paints,
 * which scales it picks and what picture it yields. Points go into a PlotData, a PlotModel over
 * that data announces changes, and the BindedPlot brings its curve up to date; drawn() reads the
 * curve's sample count back. Tests that count paints show the widget first and let its opening
 * paints pass, because a hidden widget gets no paint events. Data and model are declared before
 * the plot in each test, so the plot is destroyed first.
 */
#include "common/data/plots/BindedPlot.h"
#include "common/data/plots/DecimatingCurve.h"
#include "common/data/plots/IClearable.h"
#include "common/data/plots/PlotBroker.h"
#include "common/data/plots/PlotData.h"
#include "common/data/plots/PlotModel.h"
#include "common/data/plots/ResetPlotClearable.h"
#include "common/data/plots/ScatterPlot.h"
#include "tests/support/TimeFactor.h"

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Counts the canvas paints of a shown plot.
class PaintCounter : public QObject
{
public:
    // Counting starts at construction, so create the counter only after the paints that should not
    // count.
    explicit PaintCounter(QWidget* canvas) { canvas->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False lets the event go on to the canvas, which still paints as usual.
        return false;
    }
};

struct Run
{
    // Must stay declared before the model, which takes its address during construction.
    Common::PlotData data;
    Common::PlotModel model{&data};

    // The default gives (0, 0), (1, 10), (2, 20).
    explicit Run(int points = 3)
    {
        for (int i = 0; i < points; ++i)
            data.append(i, i * 10);
    }

    // Notifies after each single point, so add(500) raises 500 separate changes. The x values
    // carry on from the count: after three points the next one is (3, 1).
    void add(int count)
    {
        for (int i = 0; i < count; ++i) {
            data.append(data.size(), 1.0);
            model.notifyDataChanged();
        }
    }
};

// Reads what the curve holds, not what the data holds; a difference between the two shows that a
// redraw is still outstanding.
size_t drawn(const Common::BindedPlot& plot)
{
    return plot.plotWidget()->curve()->dataSize();
}

// Empties the data without notifying the model, so a redraw seen afterwards has to come from the
// object that wraps this one.
struct ClearData : Common::IClearable
{
    Common::PlotData* data;
    explicit ClearData(Common::PlotData* d) : data(d) {}
    void clear() override { data->clear(); }
};

// What the refresh timer does when it fires.
void refreshTick(Common::BindedPlot& plot)
{
    // The slot is looked up by its name at run time, so renaming it still compiles but fails here.
    // QVERIFY returns from this helper only; the calling test runs on with the failure recorded.
    QVERIFY(QMetaObject::invokeMethod(&plot, "onTimerTimeout", Qt::DirectConnection));
    QCoreApplication::processEvents();
}

} // namespace

class TestBindedPlot : public QObject
{
    Q_OBJECT

private slots:
    void bindingDrawsAndTitles();
    void burstOfChangesPaintsOnce();
    void refreshIntervalDefersRedraw();
    void nullModelKeepsCurveUntilReplot();
    void replacedModelIsNotFollowed();
    void pixmapIsDrawnForThePageWhateverTheWidgetsSize();
    void brokerForwards();
    void clearableClearsThenRedraws();
    void newRunFitsItsOwnData_data();
    void newRunFitsItsOwnData();
    void refreshAtRestDoesNoWork();
};

void TestBindedPlot::bindingDrawsAndTitles()
{
    Run run;
    run.model.setXLabel(QStringLiteral("Distance"));
    run.model.setYLabel(QStringLiteral("Force"));
    Common::BindedPlot plot(false);

    // No replot follows: binding alone has to fill the curve and set both titles.
    plot.setModel(&run.model);

    QCOMPARE(drawn(plot), size_t(3));
    QCOMPARE(plot.plotWidget()->curve()->sample(2), QPointF(2, 20));
    QCOMPARE(plot.plotWidget()->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("Distance"));
    QCOMPARE(plot.plotWidget()->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Force"));
    // A label changed after binding has to reach the axis without a new setModel or replot.
    run.model.setYLabel(QStringLiteral("Load"));
    QCOMPARE(plot.plotWidget()->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Load"));
}

void TestBindedPlot::burstOfChangesPaintsOnce()
{
    Run run;
    Common::BindedPlot plot(true);
    plot.setModel(&run.model);
    plot.plotWidget()->resize(400, 300);
    plot.plotWidget()->show();
    // The exposure and the event loop pass use up the paints of the first showing, so the counter
    // below starts from a settled canvas.
    QVERIFY(QTest::qWaitForWindowExposed(plot.plotWidget()));
    QCoreApplication::processEvents();
    PaintCounter paints(plot.plotWidget()->canvas());

    // 500 notifications arrive before the event loop runs again. The curve must end with all 3 +
    // 500 points, yet the canvas may paint just once.
    run.add(500);
    QCoreApplication::processEvents();

    QCOMPARE(drawn(plot), size_t(503));
    QCOMPARE(paints.count, 1);
}

void TestBindedPlot::refreshIntervalDefersRedraw()
{
    Run run;
    Common::BindedPlot plot(true);
    plot.setModel(&run.model);
    plot.setRefreshInterval(TestSupport::scaledMs(250));

    // The short wait ends long before the 250 interval, so the curve must still show the 3 old
    // points; QTRY_COMPARE then polls until the 2 new ones appear.
    run.add(2);
    QTest::qWait(TestSupport::scaledMs(10));
    QCOMPARE(drawn(plot), size_t(3));
    QTRY_COMPARE(drawn(plot), size_t(5));

    // With the interval back at zero a change must still get through, giving 5 + 1 points.
    plot.setRefreshInterval(0);
    run.add(1);
    QTRY_COMPARE(drawn(plot), size_t(6));
}

void TestBindedPlot::nullModelKeepsCurveUntilReplot()
{
    Run run;
    run.model.setXLabel(QStringLiteral("Distance"));
    Common::BindedPlot plot(false);
    plot.setModel(&run.model);

    // Unbinding leaves the last picture and titles standing; the explicit replot further down is
    // what empties the curve.
    plot.setModel(nullptr);
    QCOMPARE(drawn(plot), size_t(3));
    QCOMPARE(plot.plotWidget()->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("Distance"));

    plot.replot();
    QCOMPARE(drawn(plot), size_t(0));
}

void TestBindedPlot::replacedModelIsNotFollowed()
{
    Run first;
    Run second(1);
    Common::BindedPlot plot(false);
    plot.setModel(&first.model);
    plot.setModel(&second.model);

    // The first run grows to 8 points and gets a label, but the plot must keep the second run's
    // single point. Its x title stays empty because the second model was given no label.
    first.add(5);
    first.model.setXLabel(QStringLiteral("Old"));
    QCoreApplication::processEvents();
    QCOMPARE(drawn(plot), size_t(1));
    QVERIFY(plot.plotWidget()->axisTitle(QwtPlot::xBottom).text().isEmpty());
}

void TestBindedPlot::pixmapIsDrawnForThePageWhateverTheWidgetsSize()
{
    Run run;
    Common::BindedPlot plot(true);
    plot.setModel(&run.model);
    run.data.append(1000, 50);
    // One size is small and one is wide and flat; both must yield a picture of the same fixed
    // size.
    for (const QSize size : {QSize(320, 240), QSize(1600, 300)}) {
        plot.plotWidget()->resize(size);
        const QImage picture = plot.pixmap().toImage();
        QCOMPARE(picture.size(), Common::BindedPlot::kPictureSize);
        // Drawn: the scales and the grid darken it.
        int dark = 0;
        // The right size alone would also fit a blank picture, so every third pixel in both
        // directions is sampled for dark ones.
        for (int y = 0; y < picture.height(); y += 3) {
            for (int x = 0; x < picture.width(); x += 3)
                dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
        }
        QVERIFY2(dark > 100, qPrintable(QString::number(dark)));
    }
}

void TestBindedPlot::brokerForwards()
{
    Common::PlotBroker broker;
    // With no plot set these calls must be harmless, and the pixmap is null.
    broker.replot();
    broker.resetZoom();
    broker.setXLabel(QStringLiteral("ignored"));
    QVERIFY(broker.pixmap().isNull());

    Run run;
    Common::BindedPlot plot(false);
    plot.setModel(&run.model);
    plot.plotWidget()->resize(200, 100);
    broker.setPlot(&plot);
    broker.setYLabel(QStringLiteral("Force"));
    // Appended without a notification, so the fourth point can reach the curve only through the
    // broker's replot.
    run.data.append(7, 7);
    broker.replot();

    QCOMPARE(plot.plotWidget()->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Force"));
    QCOMPARE(drawn(plot), size_t(4));
    QCOMPARE(broker.pixmap().size(), Common::BindedPlot::kPictureSize);
}

void TestBindedPlot::clearableClearsThenRedraws()
{
    Run run;
    Common::BindedPlot plot(false);
    plot.setModel(&run.model);
    // A fixed scale switches automatic scaling off, so the last check proves that clearing
    // switched it on again.
    plot.plotWidget()->setAxisScale(QwtPlot::xBottom, 100, 200);
    ClearData data(&run.data);
    Common::ResetPlotClearable clearable(plot, data);

    clearable.clear();

    QVERIFY(run.data.isEmpty());
    QCOMPARE(drawn(plot), size_t(0));
    QVERIFY(plot.plotWidget()->axisAutoScale(QwtPlot::xBottom));
}

void TestBindedPlot::newRunFitsItsOwnData_data()
{
    QTest::addColumn<bool>("timeScale");
    QTest::addColumn<bool>("hugeX");
    QTest::addColumn<bool>("resetAtStart");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    // Each bound is finite, but high minus low overflows a double to infinity in all four rows.
    const double largest = std::numeric_limits<double>::max();
    // The gauge clears; the stand clears and resets the zoom again as its run starts.
    QTest::newRow("gauge, both signs at the largest") << true << false << false << -largest << largest;
    // The width is 1e308 + 9e307 = 1.9e308, just above the largest double of about 1.8e308.
    QTest::newRow("gauge, a loaded run wider than the largest") << true << false << false << -1e308 << 9e307;
    QTest::newRow("stand time plot") << true << false << true << -largest << largest;
    // Here the x values are the huge ones too, so both axes are put to the test.
    QTest::newRow("stand distance plot") << false << true << true << -1e308 << largest;
}

// After a run near the limits of a double, each later run is drawn on scales
// that fit its own points, not on the earlier run's.
void TestBindedPlot::newRunFitsItsOwnData()
{
    QFETCH(bool, timeScale);
    QFETCH(bool, hugeX);
    QFETCH(bool, resetAtStart);
    QFETCH(double, low);
    QFETCH(double, high);
    Common::PlotData data;
    Common::PlotModel model(&data);
    Common::BindedPlot plot(timeScale);
    plot.setModel(&model);
    plot.plotWidget()->resize(600, 400);
    plot.plotWidget()->show();
    ClearData clearData(&data);
    Common::ResetPlotClearable clearable(plot, clearData);

    // Even points take the low bound and odd ones the high. Unless x is huge as well, it runs from
    // 0 to 900.
    for (int i = 0; i < 10; ++i) {
        const double force = i % 2 ? high : low;
        data.append(hugeX ? force : i * 100.0, force);
    }
    plot.replot();
    plot.resetZoom();

    // Never bound to a model, this plot supplies the scales an empty one should show.
    const Common::BindedPlot fresh(timeScale);
    for (int run = 1; run <= 3; ++run) {
        // The first pass clears the huge run, the later ones the ordinary run of the pass before.
        clearable.clear();
        if (resetAtStart)
            plot.resetZoom();
        // Emptied, the plot shows the scales of a new one.
        for (int axis : {int(QwtPlot::xBottom), int(QwtPlot::yLeft)}) {
            QCOMPARE(plot.plotWidget()->axisInterval(axis).minValue(),
                     fresh.plotWidget()->axisInterval(axis).minValue());
            QCOMPARE(plot.plotWidget()->axisInterval(axis).maxValue(),
                     fresh.plotWidget()->axisInterval(axis).maxValue());
        }
        // Run 2, for example, has x from 0 to 2000 in steps of 100 and y cycling through 0, 2, 4,
        // 6, 8.
        for (int i = 0; i <= 20; ++i)
            data.append(i * 50.0 * run, run * (i % 5));
        plot.replot();
        const QRectF points(0, 0, 1000.0 * run, 4.0 * run);
        for (int axis : {int(QwtPlot::xBottom), int(QwtPlot::yLeft)}) {
            const QwtScaleDiv& division = plot.plotWidget()->axisScaleDiv(axis);
            // In a QRectF top is the smaller y, so top and bottom serve as the lowest and highest
            // force.
            const double from = axis == QwtPlot::xBottom ? points.left() : points.top();
            const double to = axis == QwtPlot::xBottom ? points.right() : points.bottom();
            // The scale must be automatic, enclose the points and be at most twice as wide as they
            // are: for run 1 an x scale up to 2000 wide passes, while one left from the huge run
            // fails.
            QVERIFY2(plot.plotWidget()->axisAutoScale(axis)
                         && division.lowerBound() <= from && division.upperBound() >= to
                         && division.range() <= 2 * (to - from),
                     qPrintable(QStringLiteral("run %1, axis %2 (%7): %3 to %4 for points from %5 to %6")
                                    .arg(run)
                                    .arg(axis)
                                    .arg(division.lowerBound())
                                    .arg(division.upperBound())
                                    .arg(from)
                                    .arg(to)
                                    .arg(plot.plotWidget()->axisAutoScale(axis) ? "automatic" : "fixed")));
        }
    }
}

// A refresh with no new points neither decimates nor paints; new points are
// decimated alone, not the whole curve again.
void TestBindedPlot::refreshAtRestDoesNoWork()
{
    Common::PlotData data;
    for (int i = 0; i < 95000; ++i)
        data.append(i, 50.0 * std::sin(i / 3000.0));
    Common::PlotModel model(&data);
    Common::BindedPlot plot(true);
    plot.setModel(&model);
    plot.setRefreshInterval(Common::BindedPlot::kRefreshIntervalMs);
    plot.plotWidget()->resize(600, 400);
    plot.plotWidget()->show();
    QVERIFY(QTest::qWaitForWindowExposed(plot.plotWidget()));
    const auto* curve = dynamic_cast<const Common::Widgets::DecimatingCurve*>(plot.plotWidget()->curve());
    QVERIFY(curve);
    // The first tick may still have work to do, so the baseline is taken only after it.
    refreshTick(plot);
    QVERIFY(curve->decimatedPoints() >= quint64(data.size()));
    PaintCounter paints(plot.plotWidget()->canvas());
    // The counter keeps adding up over redraws, so later checks compare against this value.
    const quint64 atRest = curve->decimatedPoints();

    for (int tick = 0; tick < 5; ++tick)
        refreshTick(plot);

    QCOMPARE(curve->decimatedPoints(), atRest);
    QCOMPARE(paints.count, 0);

    // Still inside the scales: nothing but the new points needs a look.
    for (int i = 0; i < 1000; ++i)
        data.append(data.size(), 50.0 * std::sin(data.size() / 3000.0));
    model.notifyDataChanged();
    refreshTick(plot);

    QVERIFY(paints.count >= 1);
    // Decimating the whole curve again would add about 96000 points, far above this limit.
    QVERIFY2(curve->decimatedPoints() - atRest <= 1000,
             qPrintable(QString::number(curve->decimatedPoints() - atRest)));
}

// QTEST_MAIN supplies the GUI application object that widgets need.
QTEST_MAIN(TestBindedPlot)
#include "tst_bindedplot.moc"
