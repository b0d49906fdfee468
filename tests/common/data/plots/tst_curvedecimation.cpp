/*
 * Checks that thinning a long curve to what the pixels can show does not change its picture. One
 * group draws the same points whole and decimated and counts differing pixels, or calls
 * decimateSorted directly and bounds the indices it keeps. The other group follows a curve that
 * lives on between redraws: each new CurveSeries receives the one it replaces, and the outcome
 * must match a series or plot built afresh from the final points. Fixed axis scales and repeatable
 * noise make the pictures comparable.
 */
#include "common/data/plots/CurveDecimation.h"
#include "common/data/plots/CurveSeries.h"
#include "common/data/plots/DecimatingCurve.h"
#include "common/data/plots/FiniteLinearScaleEngine.h"
#include "common/data/plots/PlotData.h"
#include "common/data/plots/PlotModel.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include <QtTest>

#include <cmath>

namespace {

// The size of the whole plot widget in the picture tests, where the canvas is smaller by the axes,
// and the exact paint area in the direct decimation test.
constexpr int kWidth = 500;
constexpr int kHeight = 300;

enum class Shape { SortedNoise, BackAndForth, Steps };

void fill(Common::PlotData& data, Shape shape, int points)
{
    // A fixed seed makes each call produce the same points, so two drawings or two runs can be
    // compared.
    quint32 seed = 7u;
    for (int i = 0; i < points; ++i) {
        // The unsigned product wraps modulo 2 to the 32nd, which is well defined and keeps the
        // sequence going.
        seed = seed * 1664525u + 1013904223u;
        // The shift leaves 24 bits, so the quotient lies in [0, 1) and the noise in [-0.5, 0.5).
        const double noise = static_cast<double>(seed >> 8) / 16777216.0 - 0.5;
        switch (shape) {
        case Shape::SortedNoise:
            // Noise adds at most 1.5 either way, so y stays within about 51.5 of zero and fits
            // scales from -60 to 60.
            data.append(i, 50.0 * std::sin(i / 3000.0) + 3.0 * noise);
            break;
        case Shape::BackAndForth:
            // Here x rises and falls again, so the series is not sorted; 50000 points go round the
            // ellipse about four times.
            data.append(100.0 * std::sin(i / 2000.0), 40.0 * std::cos(i / 2000.0) + noise);
            break;
        case Shape::Steps:
            // Integer division makes plateaus: points 0 to 4999 lie at -10, 5000 to 9999 at 10,
            // and so on.
            data.append(i, (i / 5000) % 2 ? 10.0 : -10.0);
            break;
        }
    }
}

// The plot drawn with every point (threshold above the count) or decimated.
QImage draw(Common::PlotModel& model, int threshold, const QRectF& scales)
{
    QwtPlot plot;
    plot.setCanvasBackground(Qt::white);
    auto* curve = new Common::Widgets::DecimatingCurve();
    // Opaque symbols: a stack of them at one pixel looks like one.
    auto* symbol = new QwtSymbol(QwtSymbol::Ellipse);
    symbol->setSize(5);
    symbol->setBrush(Qt::black);
    symbol->setPen(QPen(Qt::NoPen));
    curve->setSymbol(symbol);
    curve->setPen(QPen(QColor(200, 0, 0), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    curve->setDecimationThreshold(threshold);
    const Common::IPlotData* data = model.plotData();
    // The curve owns its series and symbol, and the plot deletes the curve attached to it, so
    // nothing is freed here.
    curve->setData(new Common::Widgets::CurveSeries(&model, data->xData().size()));
    curve->attach(&plot);
    // The rectangle is in data units: QRectF(0, -60, 50000, 120) means x from 0 to 50000 and y
    // from -60 to 60.
    plot.setAxisScale(QwtPlot::xBottom, scales.left(), scales.right());
    plot.setAxisScale(QwtPlot::yLeft, scales.top(), scales.bottom());
    plot.resize(kWidth, kHeight);
    plot.replot();
    return plot.canvas()->grab().toImage();
}

// Pixels whose colours differ by more than `slack` in a channel.
int differingPixels(const QImage& a, const QImage& b, int* inked = nullptr, int slack = 0)
{
    // Walks over the size of the first image, so the second must be at least as large. Ink is
    // counted in the first image only and added to the caller's value, which has to start at zero.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (inked && p != qRgb(255, 255, 255))
                ++*inked;
            if (std::abs(qRed(p) - qRed(q)) > slack || std::abs(qGreen(p) - qGreen(q)) > slack
                || std::abs(qBlue(p) - qBlue(q)) > slack)
                ++differing;
        }
    }
    return differing;
}

// A plot that keeps its curve between redraws, as the live plots do, with
// the see-through symbols of the program, so a symbol drawn twice shows.
struct GrowingPlot
{
    // `ownEngine`: the scale engine of the program's plots, whose scale maps
    // carry a transformation.
    GrowingPlot(Common::PlotModel& model, const QRectF& scales, bool line, bool ownEngine)
        : model(model)
    {
        plot.setCanvasBackground(Qt::white);
        if (ownEngine) {
            // Each axis gets an engine of its own because the plot takes ownership of both.
            plot.setAxisScaleEngine(QwtPlot::xBottom, new Common::Widgets::FiniteLinearScaleEngine());
            plot.setAxisScaleEngine(QwtPlot::yLeft, new Common::Widgets::FiniteLinearScaleEngine());
        }
        curve = new Common::Widgets::DecimatingCurve();
        auto* symbol = new QwtSymbol(QwtSymbol::Ellipse);
        symbol->setSize(5);
        // Black at alpha 100 turns white into grey 155; a second symbol on the same spot darkens
        // it to about 94, which the comparison notices.
        symbol->setBrush(QColor(0, 0, 0, 100));
        symbol->setPen(QPen(Qt::NoPen));
        curve->setSymbol(symbol);
        curve->setPen(QPen(QColor(200, 0, 0), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        curve->setDecimationThreshold(0);
        // Without the line only the symbols are left, and these can be compared far more strictly.
        if (!line)
            curve->setStyle(QwtPlotCurve::NoCurve);
        curve->attach(&plot);
        setScales(scales);
        plot.resize(kWidth, kHeight);
    }

    void setScales(const QRectF& scales)
    {
        plot.setAxisScale(QwtPlot::xBottom, scales.left(), scales.right());
        plot.setAxisScale(QwtPlot::yLeft, scales.top(), scales.bottom());
    }

    QImage draw()
    {
        // Null when the curve does not hold a CurveSeries yet, as may be the case on the first
        // drawing.
        const auto* earlier = dynamic_cast<const Common::Widgets::CurveSeries*>(curve->data());
        // The new series is fully built from the earlier one before setData replaces and deletes
        // that one. Calling setData first would leave a dangling pointer.
        curve->setData(new Common::Widgets::CurveSeries(&model, model.plotData()->xData().size(), earlier));
        plot.replot();
        return plot.canvas()->grab().toImage();
    }

    Common::PlotModel& model;
    QwtPlot plot;
    // Not owned through this pointer: the curve goes away with the plot it is attached to.
    Common::Widgets::DecimatingCurve* curve = nullptr;
};

enum class Change { Appends, PeakInThinnedSpan, OldPointEdited, PointInserted, ScalesMoved, Refilled };

} // namespace

class TestCurveDecimation : public QObject
{
    Q_OBJECT

private slots:
    void samePicture_data();
    void samePicture();
    void keptPointsAreBoundedByPixels();
    void carriedSurveyMatchesAFreshOne_data();
    void carriedSurveyMatchesAFreshOne();
    void grownPictureEqualsWholeDrawing_data();
    void grownPictureEqualsWholeDrawing();
};

void TestCurveDecimation::samePicture_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QRectF>("scales");

    QTest::newRow("sorted noise, whole run") << int(Shape::SortedNoise) << QRectF(0, -60, 50000, 120);
    // Shows x from 20000 to 23000 and y from -30 to 10, so most points lie outside the scales.
    QTest::newRow("sorted noise, zoomed in") << int(Shape::SortedNoise) << QRectF(20000, -30, 3000, 40);
    QTest::newRow("steps, whole run") << int(Shape::Steps) << QRectF(0, -15, 50000, 30);
    QTest::newRow("back and forth") << int(Shape::BackAndForth) << QRectF(-110, -50, 220, 100);
    // Shows only a quarter of the ellipse, so the line leaves the canvas and comes back several
    // times.
    QTest::newRow("back and forth, zoomed in") << int(Shape::BackAndForth) << QRectF(0, 0, 50, 50);
}

void TestCurveDecimation::samePicture()
{
    QFETCH(int, shape);
    QFETCH(QRectF, scales);
    Common::PlotData data;
    fill(data, Shape(shape), 50000);
    Common::PlotModel model(&data);

    // A threshold of 1000000 lies above the 50000 points, so everything is drawn; zero turns
    // decimation on.
    const QImage all = draw(model, 1000000, scales);
    const QImage decimated = draw(model, 0, scales);

    QCOMPARE(decimated.size(), all.size());
    // Setting this variable saves both pictures for viewing, with the row's tag in the file name
    // so rows do not overwrite each other.
    if (qEnvironmentVariableIsSet("DECIMATION_PICTURES")) {
        all.save(QStringLiteral("/tmp/plots-all-%1.png").arg(QTest::currentDataTag()));
        decimated.save(QStringLiteral("/tmp/plots-dec-%1.png").arg(QTest::currentDataTag()));
    }
    int inked = 0;
    int differing = 0;
    for (int y = 0; y < all.height(); ++y) {
        for (int x = 0; x < all.width(); ++x) {
            const QRgb a = all.pixel(x, y);
            if (a != qRgb(255, 255, 255))
                ++inked;
            if (a != decimated.pixel(x, y))
                ++differing;
        }
    }
    // Keeps two blank pictures from passing as equal. The limit that follows is one percent: 5000
    // inked pixels allow 50 to differ.
    QVERIFY(inked > 1000);
    // The line may take another sub-pixel path here and there, nothing more.
    QVERIFY2(differing * 100 <= inked, qPrintable(QStringLiteral("%1 of %2 inked pixels differ").arg(differing).arg(inked)));
}

void TestCurveDecimation::keptPointsAreBoundedByPixels()
{
    Common::PlotData data;
    // 200000 points on 500 pixels make 400 to a column, so nearly all of them must go.
    fill(data, Shape::SortedNoise, 200000);
    QwtScaleMap xMap;
    xMap.setPaintInterval(0, kWidth);
    xMap.setScaleInterval(0, 200000);
    QwtScaleMap yMap;
    // Reversed because pixel rows count downwards: -60 lands on row 300 and 60 on row 0.
    yMap.setPaintInterval(kHeight, 0);
    yMap.setScaleInterval(-60, 60);

    const auto kept = Common::Widgets::decimateSorted(data.xData().constData(), data.yData().constData(), 0,
                                                      data.size() - 1, xMap, yMap, QRectF(0, 0, kWidth, kHeight), 4);

    // At most 4 * 502 = 2008 indices for the line, however many points there are.
    QVERIFY(kept.line.size() <= 4 * (kWidth + 2));
    // The marks are bounded by the area, 509 * 309 = 157281, and not by the point count.
    QVERIFY(kept.marks.size() <= (kWidth + 9) * (kHeight + 9));
    // Both ends must survive, or the line would start late or stop short. Ascending indices keep
    // the data order.
    QCOMPARE(kept.line.first(), 0);
    QCOMPARE(kept.line.last(), data.size() - 1);
    QVERIFY(std::is_sorted(kept.line.cbegin(), kept.line.cend()));
    QVERIFY(std::is_sorted(kept.marks.cbegin(), kept.marks.cend()));
}

void TestCurveDecimation::carriedSurveyMatchesAFreshOne_data()
{
    // A small command: "append x y", "set index y", "setx index x" or "refill".
    QTest::addColumn<QString>("change");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<bool>("sorted");

    // Points (0, 0) .. (9, 9) surveyed, then the change.
    QTest::newRow("appends widen") << "append 10 -5" << QRectF(0, -5, 10, 14) << true;
    // An x of 3 after 9 breaks the order, while the y of 20 stretches the bounds upwards.
    QTest::newRow("an append out of order") << "append 3 20" << QRectF(0, 0, 9, 20) << false;
    QTest::newRow("an old point lowered") << "set 4 -7" << QRectF(0, -7, 9, 16) << true;
    // Point 2 moves to x = 8 ahead of a neighbour at 3: the bounds stay as they were and only the
    // order is lost.
    QTest::newRow("an old point raised past its neighbour") << "setx 2 8" << QRectF(0, 0, 9, 9) << false;
    // Twelve points replace ten, so the count looks like plain growth. They span x from 100 to 111
    // at a constant y of 1, hence width 11 and height 0.
    QTest::newRow("cleared and refilled") << "refill" << QRectF(100, 1, 11, 0) << true;
}

// A series that carries on the survey of the one it replaces gives the
// bounds and order a fresh survey gives.
void TestCurveDecimation::carriedSurveyMatchesAFreshOne()
{
    QFETCH(QString, change);
    QFETCH(QRectF, bounds);
    QFETCH(bool, sorted);
    Common::PlotData data;
    for (int i = 0; i < 10; ++i)
        data.append(i, i);
    Common::PlotModel model(&data);
    // Has to be built before the change, so that it holds a survey of the ten original points.
    const Common::Widgets::CurveSeries earlier(&model, data.size());
    QVERIFY(earlier.isXSorted());

    const QStringList words = change.split(QLatin1Char(' '));
    if (words.first() == QLatin1String("append"))
        data.append(words.at(1).toDouble(), words.at(2).toDouble());
    else if (words.first() == QLatin1String("set"))
        data.setY(words.at(1).toInt(), words.at(2).toDouble());
    else if (words.first() == QLatin1String("setx"))
        data.setX(words.at(1).toInt(), words.at(2).toDouble());
    else {
        data.clear();
        for (int i = 0; i < 12; ++i)
            data.append(100 + i, 1);
    }
    const Common::Widgets::CurveSeries carried(&model, data.size(), &earlier);
    QCOMPARE(carried.boundingRect(), bounds);
    QCOMPARE(carried.isXSorted(), sorted);
}

void TestCurveDecimation::grownPictureEqualsWholeDrawing_data()
{
    // The enum travels as an int, which QTest can store without registering a type.
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("line");
    QTest::addColumn<bool>("ownEngine");

    QTest::newRow("appends in batches") << int(Change::Appends) << true << false;
    QTest::newRow("a peak inside a thinned column") << int(Change::PeakInThinnedSpan) << true << false;
    QTest::newRow("an old point edited") << int(Change::OldPointEdited) << true << false;
    QTest::newRow("a point inserted among old ones") << int(Change::PointInserted) << true << false;
    QTest::newRow("scales moved") << int(Change::ScalesMoved) << true << false;
    QTest::newRow("cleared and refilled past the old count") << int(Change::Refilled) << true << false;
    // Without the line the pictures match to rounding: a symbol drawn twice shows.
    QTest::newRow("appends in batches, symbols only") << int(Change::Appends) << false << false;
    QTest::newRow("a peak inside a thinned column, symbols only") << int(Change::PeakInThinnedSpan) << false << false;
    QTest::newRow("appends in batches, own scale engine") << int(Change::Appends) << true << true;
    QTest::newRow("a peak inside a thinned column, own scale engine") << int(Change::PeakInThinnedSpan) << true << true;
    QTest::newRow("an old point edited, own scale engine") << int(Change::OldPointEdited) << true << true;
    QTest::newRow("scales moved, own scale engine") << int(Change::ScalesMoved) << true << true;
    QTest::newRow("appends in batches, symbols only, own scale engine") << int(Change::Appends) << false << true;
}

// A curve redrawn as its run grows or changes shows what one drawing of the
// final points shows: nothing kept from an earlier drawing that no longer
// holds, no peak lost, no symbol drawn twice.
void TestCurveDecimation::grownPictureEqualsWholeDrawing()
{
    QFETCH(int, change);
    QFETCH(bool, line);
    QFETCH(bool, ownEngine);
    const QRectF scales(0, -60, 50000, 120);
    const double peakX = 30012.5;
    Common::PlotData data;
    fill(data, Shape::SortedNoise, 20000);
    Common::PlotModel model(&data);
    GrowingPlot growing(model, scales, line, ownEngine);
    // This first drawing of 20000 points is what the later redraws may build on.
    growing.draw();
    // 100 points to a pixel column: the peak is one of them.
    const auto appendUpTo = [&](int count) {
        // Continues from the current count and does nothing once it is reached. Around point 30012
        // the sine is near -27, so the 55 stands out as a single spike.
        for (int i = data.size(); i < count; ++i)
            data.append(i, i == 30012 ? 55.0 : 50.0 * std::sin(i / 3000.0));
    };
    switch (Change(change)) {
    case Change::Appends:
        // Four batches of 500, each followed by a redraw that may look at no more than 600 points.
        for (int count = 20500; count <= 22000; count += 500) {
            appendUpTo(count);
            growing.draw();
            // Only the new points and the column left open are looked at again.
            QVERIFY2(growing.curve->lastDecimatedPoints() <= 500 + 100,
                     qPrintable(QString::number(growing.curve->lastDecimatedPoints())));
        }
        break;
    case Change::PeakInThinnedSpan:
        // The redraw at 30050 comes 38 points after the peak, less than a column's worth, so more
        // points may still fall into its column. The peak must outlast the growth to 40000.
        appendUpTo(30000);
        growing.draw();
        appendUpTo(30050);
        growing.draw();
        appendUpTo(40000);
        break;
    case Change::OldPointEdited:
        // Neither the count nor any x changes, only one y that drops from about 50 to -55.
        data.setY(5000, -55.0);
        break;
    case Change::PointInserted:
        // Lies between x = 6999 and 7000, so the series stays sorted, but the index of each later
        // point shifts by one.
        data.insert(7000, 6999.5, -58.0);
        break;
    case Change::ScalesMoved:
        appendUpTo(25000);
        growing.setScales(QRectF(0, -60, 30000, 120));
        break;
    case Change::Refilled:
        data.clear();
        // 21000 points exceed the 20000 drawn before, so a larger count alone does not prove that
        // the old points are still there.
        for (int i = 0; i < 21000; ++i)
            data.append(i, -40.0);
        break;
    }
    const QImage grown = growing.draw();

    Common::PlotData whole;
    whole.append(0, 0);
    whole.clear();
    // The final points are copied into separate data, so the reference drawing has no earlier
    // state to lean on.
    for (int i = 0; i < data.size(); ++i)
        whole.append(data.x(i), data.y(i));
    Common::PlotModel wholeModel(&whole);
    // The reference needs the scales in force at the end, which differ from the starting ones only
    // when the scales were moved.
    GrowingPlot once(wholeModel, Change(change) == Change::ScalesMoved ? QRectF(0, -60, 30000, 120) : scales, line,
                     ownEngine);
    const QImage expected = once.draw();

    if (qEnvironmentVariableIsSet("DECIMATION_PICTURES")) {
        expected.save(QStringLiteral("/tmp/plots-once-%1.png").arg(QTest::currentDataTag()));
        grown.save(QStringLiteral("/tmp/plots-grown-%1.png").arg(QTest::currentDataTag()));
    }
    int inked = 0;
    const int differing = differingPixels(expected, grown, &inked);
    QVERIFY(inked > 1000);
    // A slack of 2 per channel absorbs rounding, while a symbol drawn twice shifts the grey by
    // about 60. With the line the limit is two percent of the inked pixels.
    if (!line)
        QCOMPARE(differingPixels(expected, grown, nullptr, 2), 0);
    // Where a redraw took up the line, Qwt's polyline pieces start elsewhere:
    // the line may take another sub-pixel path here and there, nothing more.
    QVERIFY2(differing * 50 <= inked, qPrintable(QStringLiteral("%1 of %2 inked pixels differ").arg(differing).arg(inked)));
    if (Change(change) == Change::PeakInThinnedSpan) {
        // The line reaches the peak's pixel column, just below its top.
        const int column = qRound(growing.plot.canvasMap(QwtPlot::xBottom).transform(peakX));
        const int top = qRound(growing.plot.canvasMap(QwtPlot::yLeft).transform(54.0));
        const auto reached = [&](const QImage& image) {
            for (int x = column - 1; x <= column + 1; ++x)
                if (image.pixel(x, top) != qRgb(255, 255, 255))
                    return true;
            return false;
        };
        // The whole drawing is probed first, which shows that the probe finds the peak when
        // nothing was carried over.
        QVERIFY(reached(expected));
        QVERIFY(reached(grown));
    }
}

QTEST_MAIN(TestCurveDecimation)
#include "tst_curvedecimation.moc"
