/*
 * Builds scatter plots, feeds them real wheel, mouse and key events, and compares the Qwt axes,
 * pens, labels and colours that result with fixed expectations. Data goes from PlotData through
 * PlotModel into BindedPlot, whose widget is then shown and reset, so that its axes span the data
 * before a test touches them. Events are sent synchronously, which lets a test read the axes on
 * the line after the event. Tests with several cases take them from a table in the slot of the
 * same name ending in _data.
 */
#include "common/data/plots/BindedPlot.h"
#include "common/data/plots/PlotData.h"
#include "common/data/plots/PlotModel.h"
#include "common/data/plots/PlotTrProvider.h"
#include "common/data/plots/ScatterPlot.h"
#include "common/data/plots/TimeScatterPlot.h"

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A shown time plot over a small run, as a tab holds it.
struct Fixture
{
    // The model keeps a pointer to the data and the plot is given a pointer to the model, so the
    // three are declared in this order: members are destroyed in reverse, and the plot goes first.
    Common::PlotData data;
    Common::PlotModel model{&data};
    Common::BindedPlot plot{true};

    Fixture()
    {
        // Gives 101 points with x from 0 to 10000 ms in steps of 100 and y cycling through 0 to 9,
        // so both axes have a known, non-empty span.
        for (int i = 0; i <= 100; ++i)
            data.append(i * 100.0, i % 10);
        plot.setModel(&model);
        widget()->resize(600, 400);
        widget()->show();
        // Comes after the model is set and the widget is shown, so the axes each test starts from
        // are the ones Escape should bring back.
        plot.resetZoom();
    }

    Common::Widgets::ScatterPlot* widget() const { return plot.plotWidget(); }
    QWidget* canvas() const { return widget()->canvas(); }
    QwtInterval x() const { return widget()->axisInterval(QwtPlot::xBottom); }
    QwtInterval y() const { return widget()->axisInterval(QwtPlot::yLeft); }
};

// Turns the wheel by one notch over the middle of the canvas: Qt counts in eighths of a degree, so
// 120 is the usual 15 degrees. sendEvent() returns after the event has been handled, so the axes
// can be compared straight away.
void wheel(QWidget* canvas)
{
    const QPointF centre(canvas->width() / 2.0, canvas->height() / 2.0);
    QWheelEvent event(centre, canvas->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &event);
}

// Sends one mouse event with the set of held buttons that Qt reports: on a release the button is
// no longer held, so the set is empty. A click or a drag therefore takes a press and a release
// sent one after the other.
void mouse(QWidget* canvas, QEvent::Type type, Qt::MouseButton button, const QPoint& at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
}

// Names the Active palette group outright, so the colour read does not depend on whether the test
// window has the focus.
QColor scaleColour(const QwtPlot* plot, int axis)
{
    return plot->axisWidget(axis)->palette().color(QPalette::Active, QPalette::WindowText);
}

} // namespace

class TestScatterPlot : public QObject
{
    Q_OBJECT

private slots:
    void look();
    void interactors();
    void timeScale_data();
    void timeScale();
    void timeTitleAndTracker();
    void lockModes_data();
    void lockModes();
    void wheelZoomFollowsLock();
    void escapeAfterPanAndZoom();
    void hugeForcesKeepLabelledAxes_data();
    void hugeForcesKeepLabelledAxes();
};

// Pins the appearance of a freshly built plot, before it has any data or model. The values are
// exact, so a deliberate change of style has to be made here as well.
void TestScatterPlot::look()
{
    Common::Widgets::ScatterPlot plot;
    const QwtPlotCurve* curve = plot.curve();
    QVERIFY(curve->title().isEmpty());
    const QwtSymbol* symbol = curve->symbol();
    QVERIFY(symbol);
    QCOMPARE(symbol->style(), QwtSymbol::Ellipse);
    QCOMPARE(symbol->size(), QSize(5, 5));
    QCOMPARE(symbol->brush().color(), QColor(0, 0, 0, 100));
    QCOMPARE(symbol->pen().color(), QColor(255, 255, 255, 0));
    QCOMPARE(symbol->pen().widthF(), 0.0);
    QCOMPARE(curve->pen().color(), QColor(50, 50, 50, 255));
    QCOMPARE(curve->pen().widthF(), 2.0);
    QCOMPARE(curve->pen().style(), Qt::SolidLine);
    QCOMPARE(curve->pen().capStyle(), Qt::SquareCap);
    QCOMPARE(curve->pen().joinStyle(), Qt::BevelJoin);

    const QwtPlotItemList grids = plot.itemList(QwtPlotItem::Rtti_PlotGrid);
    QCOMPARE(grids.size(), 1);
    // The cast holds because itemList() was asked for items of the grid's own runtime type.
    const auto* grid = static_cast<const QwtPlotGrid*>(grids.first());
    QVERIFY(grid->xMinEnabled() && grid->yMinEnabled());
    QCOMPARE(grid->majorPen().color(), QColor(Qt::darkGray));
    QCOMPARE(grid->minorPen().color(), QColor(Qt::lightGray));
    QCOMPARE(grid->minorPen().style(), Qt::DotLine);

    QCOMPARE(plot.axisWidget(QwtPlot::xBottom)->font().pointSize(), 8);
    QCOMPARE(plot.axisWidget(QwtPlot::yLeft)->font().pointSize(), 8);
    // Qwt's standard label text has six significant digits and would turn to an exponent at this
    // size. The expected text keeps the whole part and two decimals: 1234567.891 becomes
    // 1234567.89.
    QCOMPARE(plot.axisScaleDraw(QwtPlot::yLeft)->label(1234567.891).text(), QStringLiteral("1234567.89"));
    QVERIFY(plot.autoReplot());
    QCOMPARE(plot.toolTip(),
             QStringLiteral("Zooming: Mouse wheel rool\nDragging: Left mouse button\n"
                            "Zooming by rectangle: Right mouse button\n"
                            "Blocking axes for zooming: Mouse wheel click, X button\n"
                            "Back to autofocus: ESC button"));
}

void TestScatterPlot::interactors()
{
    Common::Widgets::ScatterPlot plot;
    QCOMPARE(plot.magnifier()->wheelFactor(), 1.1);
    // Starts as the left button so that NoButton below can only have come from getMouseButton().
    // With no button set the magnifier does not zoom on a drag, which leaves the left button to
    // panning.
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;
    plot.magnifier()->getMouseButton(button, modifiers);
    QCOMPARE(button, Qt::NoButton);
    const QVector<QwtEventPattern::MousePattern> mice = plot.zoomer()->mousePattern();
    // Qwt selects the zoom rectangle with the left button unless told otherwise; here it must be
    // the right one, pressed without modifiers.
    QCOMPARE(mice.at(QwtEventPattern::MouseSelect1).button, Qt::RightButton);
    QCOMPARE(mice.at(QwtEventPattern::MouseSelect1).modifiers, Qt::NoModifier);
    const QVector<QwtEventPattern::KeyPattern> keys = plot.zoomer()->keyPattern();
    QCOMPARE(keys.at(QwtEventPattern::KeyHome).key, 0x0100004D);
    QCOMPARE(plot.zoomer()->rubberBandPen().color(), QColor(Qt::black));
    QCOMPARE(plot.zoomer()->trackerPen().color(), QColor(Qt::red));
}

void TestScatterPlot::timeScale_data()
{
    QTest::addColumn<double>("msecs");
    QTest::addColumn<QString>("label");

    QTest::newRow("zero") << 0.0 << "00:00.000";
    QTest::newRow("a minute") << 61500.0 << "01:01.500";
    // The part below a millisecond is cut off, not rounded: 61500.9 ms still ends in .500, where
    // rounding would give .501.
    QTest::newRow("fraction truncated") << 61500.9 << "01:01.500";
    // Minutes run on past 59 because the format has no hours: 3661500 ms is 61 times 60000 with
    // 1500 ms left, hence 61:01.500 and not 01:01.500.
    QTest::newRow("past an hour") << 3661500.0 << "61:01.500";
}

void TestScatterPlot::timeScale()
{
    QFETCH(double, msecs);
    QFETCH(QString, label);
    Common::Widgets::TimeScatterPlot plot(QStringLiteral("mm:ss.zzz"));

    QCOMPARE(plot.axisScaleDraw(QwtPlot::xBottom)->label(msecs).text(), label);
    QCOMPARE(plot.axisScaleDraw(QwtPlot::xBottom)->labelRotation(), -50.0);
    QCOMPARE(plot.axisScaleDraw(QwtPlot::xBottom)->labelAlignment(), Qt::AlignLeft | Qt::AlignBottom);
}

void TestScatterPlot::timeTitleAndTracker()
{
    Fixture f;
    // The label is set on the model, not on the widget, so the title also shows that the model's
    // change reaches the plot and that the time format is added in brackets.
    f.model.setXLabel(QStringLiteral("Time"));
    QCOMPARE(f.widget()->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("Time [mm:ss.zzz]"));

    // The tracker text of the canvas point over x = 3661500 ms, y = 2.5.
    f.widget()->setAxisScale(QwtPlot::xBottom, 3661500.0, 3661600.0);
    f.widget()->setAxisScale(QwtPlot::yLeft, 2.5, 3.5);
    f.widget()->replot();
    // Pixel rows count downwards, so the bottom left pixel lies over the lower bounds of both
    // scales.
    const QPoint corner(0, f.canvas()->height() - 1);
    // The picker is used through its base class because trackerText() is public there, while
    // QwtPlotPicker overrides it as protected.
    const QwtPicker* picker = f.widget()->zoomer();
    const QString text = picker->trackerText(corner).text();
    // Minutes past the hour, then the force with six digits, to the pixel.
    QVERIFY2(text.startsWith(QStringLiteral("61:01.")), qPrintable(text));
    const QStringList parts = text.split(QStringLiteral(", "));
    QCOMPARE(parts.size(), 2);
    // The y scale spans 1.0 over the canvas height, so 0.05 is a twentieth of that height: room
    // for the pixel's own rounding, but not for a wrong scale.
    QVERIFY2(qAbs(parts.at(1).toDouble() - 2.5) < 0.05, qPrintable(text));
}

void TestScatterPlot::lockModes_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<unsigned>("mode");
    QTest::addColumn<bool>("xZooms");
    QTest::addColumn<bool>("yZooms");

    // The lock goes round 0, 1, 2 and back to 0, where 0 zooms both axes, 1 only y and 2 only x.
    // The u suffix matters, because Qt Test insists that each value has exactly the type of its
    // column.
    QTest::newRow("X once: y only") << "X" << 1u << false << true;
    QTest::newRow("X twice: x only") << "XX" << 2u << true << false;
    QTest::newRow("X three times: both") << "XXX" << 0u << true << true;
    QTest::newRow("middle click: y only") << "M" << 1u << false << true;
    // The key and the middle button step the same lock: X takes it from 0 to 1, and the click
    // takes it on to 2.
    QTest::newRow("X, then middle click: x only") << "XM" << 2u << true << false;
}

void TestScatterPlot::lockModes()
{
    QFETCH(QString, input);
    QFETCH(unsigned, mode);
    QFETCH(bool, xZooms);
    QFETCH(bool, yZooms);
    Fixture f;

    for (QChar c : input) {
        if (c == QLatin1Char('X')) {
            QTest::keyClick(f.canvas(), Qt::Key_X);
        } else {
            mouse(f.canvas(), QEvent::MouseButtonPress, Qt::MiddleButton, QPoint(10, 10));
            mouse(f.canvas(), QEvent::MouseButtonRelease, Qt::MiddleButton, QPoint(10, 10));
        }
    }

    // The same lock is read in three places: the mode itself, the axes the magnifier may change,
    // and the scale colours, where a locked axis turns gray.
    QCOMPARE(f.widget()->zoomLock(), mode);
    QCOMPARE(f.widget()->magnifier()->isAxisEnabled(QwtPlot::xBottom), xZooms);
    QCOMPARE(f.widget()->magnifier()->isAxisEnabled(QwtPlot::yLeft), yZooms);
    QCOMPARE(scaleColour(f.widget(), QwtPlot::xBottom), QColor(xZooms ? Qt::black : Qt::gray));
    QCOMPARE(scaleColour(f.widget(), QwtPlot::yLeft), QColor(yZooms ? Qt::black : Qt::gray));
}

void TestScatterPlot::wheelZoomFollowsLock()
{
    Fixture f;
    const QwtInterval x0 = f.x();
    const QwtInterval y0 = f.y();

    QTest::keyClick(f.canvas(), Qt::Key_X); // y only
    wheel(f.canvas());
    // The locked axis must come back exactly equal, not merely close, so a zoom that rescales it
    // by a factor of one with rounding would be noticed.
    QCOMPARE(f.x(), x0);
    QVERIFY(f.y().width() != y0.width());

    QTest::keyClick(f.canvas(), Qt::Key_Escape);
    // This one key press reaches x only because Escape restores the axes and leaves the lock at 1.
    // If Escape also cleared the lock, the press would give y only again and the x check below
    // would fail.
    QTest::keyClick(f.canvas(), Qt::Key_X); // x only
    wheel(f.canvas());
    QVERIFY(f.x().width() != x0.width());
    QCOMPARE(f.y(), y0);
}

void TestScatterPlot::escapeAfterPanAndZoom()
{
    Fixture f;
    const QwtInterval x0 = f.x();
    const QwtInterval y0 = f.y();

    mouse(f.canvas(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 100));
    mouse(f.canvas(), QEvent::MouseMove, Qt::LeftButton, QPoint(150, 130));
    mouse(f.canvas(), QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(150, 130));
    // The picture follows the pointer: dragging 50 pixels to the right brings smaller x values in
    // at the left edge, so the lower bound falls.
    QVERIFY(f.x().minValue() < x0.minValue());
    wheel(f.canvas());
    QVERIFY(f.x().width() != x0.width());

    // A single Escape has to undo the pan and the zoom together, back to the axes of the first
    // reset, and not just the last step.
    QTest::keyClick(f.canvas(), Qt::Key_Escape);
    QCOMPARE(f.x(), x0);
    QCOMPARE(f.y(), y0);
}

void TestScatterPlot::hugeForcesKeepLabelledAxes_data()
{
    QTest::addColumn<QList<double>>("values");

    const double largest = std::numeric_limits<double>::max();
    QTest::newRow("usual") << QList<double>{-2.25, 1.5, 12.125};
    // The span from -1.7e308 to 1.7e308 is 3.4e308, above the largest double of about 1.8e308, so
    // a plain upper minus lower gives infinity.
    QTest::newRow("both signs near the largest") << QList<double>{-1.7e308, 1.7e308, 0};
    QTest::newRow("the largest both ways") << QList<double>{-largest, largest};
    // Here the span itself fits a double, but rounding the upper end outwards to the next step
    // could pass the largest value and become infinite.
    QTest::newRow("up to the largest") << QList<double>{0, 1e308, largest};
    QTest::newRow("down to the lowest") << QList<double>{-largest, -1e308, 0};
}

// Forces near the limits of a double on both axes: each axis still takes in
// every point and carries short labels.
void TestScatterPlot::hugeForcesKeepLabelledAxes()
{
    QFETCH(QList<double>, values);
    Common::PlotData data;
    // Each value serves as both x and y, so one list of values puts the same strain on both axes.
    for (double value : values)
        data.append(value, value);
    Common::PlotModel model{&data};
    Common::BindedPlot plot{false};
    plot.setModel(&model);
    plot.plotWidget()->resize(600, 400);
    plot.plotWidget()->show();
    plot.resetZoom();
    plot.plotWidget()->replot();

    // The result is a pair of iterators that are dereferenced below, so each row of the table
    // needs at least one value.
    const auto [lowest, highest] = std::minmax_element(values.cbegin(), values.cend());
    for (int axis : {int(QwtPlot::xBottom), int(QwtPlot::yLeft)}) {
        const QwtScaleDiv& division = plot.plotWidget()->axisScaleDiv(axis);
        QVERIFY2(division.lowerBound() <= *lowest && division.upperBound() >= *highest,
                 qPrintable(QStringLiteral("axis %1 from %2 to %3")
                                .arg(axis)
                                .arg(division.lowerBound())
                                .arg(division.upperBound())));
        // The points spread over the canvas, not all at one end.
        const QwtScaleMap map = plot.plotWidget()->canvasMap(axis);
        const double canvas = axis == QwtPlot::xBottom ? plot.plotWidget()->canvas()->width()
                                                       : plot.plotWidget()->canvas()->height();
        // The distance is taken without its sign because pixels on the y axis grow downwards,
        // which puts the highest value at the smaller coordinate.
        QVERIFY2(std::abs(map.transform(*highest) - map.transform(*lowest)) > canvas / 2,
                 qPrintable(QStringLiteral("axis %1: %2 to %3 px")
                                .arg(axis)
                                .arg(map.transform(*lowest))
                                .arg(map.transform(*highest))));
        const QList<double> ticks = division.ticks(QwtScaleDiv::MajorTick);
        QVERIFY2(ticks.size() >= 2, qPrintable(QStringLiteral("axis %1 has %2 labels").arg(axis).arg(ticks.size())));
        for (double tick : ticks) {
            const QString label = plot.plotWidget()->axisScaleDraw(axis)->label(tick).text();
            // Written out in full, a value near 1.7e308 has 309 digits, so the limit of 16
            // characters demands a short form. A tick that overflowed to infinity is caught by the
            // first half of the check.
            QVERIFY2(std::isfinite(tick) && label.size() <= 16, qPrintable(label));
        }
    }
}

// Creates the QApplication that the widgets need and runs the slots in the order they are
// declared. The moc output is included below it because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestScatterPlot)
#include "tst_scatterplot.moc"
