#include "common/data/plots/CurveDecimation.h"
#include "common/data/plots/CurveSeries.h"
#include "common/data/plots/DecimatingCurve.h"
#include "common/data/plots/PlotData.h"
#include "common/data/plots/PlotModel.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include <QtTest>

#include <cmath>

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 300;

enum class Shape { SortedNoise, BackAndForth, Steps };

void fill(Common::PlotData& data, Shape shape, int points)
{
    quint32 seed = 7u;
    for (int i = 0; i < points; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double noise = static_cast<double>(seed >> 8) / 16777216.0 - 0.5;
        switch (shape) {
        case Shape::SortedNoise:
            data.append(i, 50.0 * std::sin(i / 3000.0) + 3.0 * noise);
            break;
        case Shape::BackAndForth:
            data.append(100.0 * std::sin(i / 2000.0), 40.0 * std::cos(i / 2000.0) + noise);
            break;
        case Shape::Steps:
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
    curve->setData(new Common::Widgets::CurveSeries(&model, data->xData().size()));
    curve->attach(&plot);
    plot.setAxisScale(QwtPlot::xBottom, scales.left(), scales.right());
    plot.setAxisScale(QwtPlot::yLeft, scales.top(), scales.bottom());
    plot.resize(kWidth, kHeight);
    plot.replot();
    return plot.canvas()->grab().toImage();
}

} // namespace

class TestCurveDecimation : public QObject
{
    Q_OBJECT

private slots:
    void samePicture_data();
    void samePicture();
    void keptPointsAreBoundedByPixels();
};

void TestCurveDecimation::samePicture_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QRectF>("scales");

    QTest::newRow("sorted noise, whole run") << int(Shape::SortedNoise) << QRectF(0, -60, 50000, 120);
    QTest::newRow("sorted noise, zoomed in") << int(Shape::SortedNoise) << QRectF(20000, -30, 3000, 40);
    QTest::newRow("steps, whole run") << int(Shape::Steps) << QRectF(0, -15, 50000, 30);
    QTest::newRow("back and forth") << int(Shape::BackAndForth) << QRectF(-110, -50, 220, 100);
    QTest::newRow("back and forth, zoomed in") << int(Shape::BackAndForth) << QRectF(0, 0, 50, 50);
}

void TestCurveDecimation::samePicture()
{
    QFETCH(int, shape);
    QFETCH(QRectF, scales);
    Common::PlotData data;
    fill(data, Shape(shape), 50000);
    Common::PlotModel model(&data);

    const QImage all = draw(model, 1000000, scales);
    const QImage decimated = draw(model, 0, scales);

    QCOMPARE(decimated.size(), all.size());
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
    QVERIFY(inked > 1000);
    // The line may take another sub-pixel path here and there, nothing more.
    QVERIFY2(differing * 100 <= inked, qPrintable(QStringLiteral("%1 of %2 inked pixels differ").arg(differing).arg(inked)));
}

void TestCurveDecimation::keptPointsAreBoundedByPixels()
{
    Common::PlotData data;
    fill(data, Shape::SortedNoise, 200000);
    QwtScaleMap xMap;
    xMap.setPaintInterval(0, kWidth);
    xMap.setScaleInterval(0, 200000);
    QwtScaleMap yMap;
    yMap.setPaintInterval(kHeight, 0);
    yMap.setScaleInterval(-60, 60);

    const auto kept = Common::Widgets::decimateSorted(data.xData().constData(), data.yData().constData(), 0,
                                                      data.size() - 1, xMap, yMap, QRectF(0, 0, kWidth, kHeight), 4);

    QVERIFY(kept.line.size() <= 4 * (kWidth + 2));
    QVERIFY(kept.marks.size() <= (kWidth + 9) * (kHeight + 9));
    QCOMPARE(kept.line.first(), 0);
    QCOMPARE(kept.line.last(), data.size() - 1);
    QVERIFY(std::is_sorted(kept.line.cbegin(), kept.line.cend()));
    QVERIFY(std::is_sorted(kept.marks.cbegin(), kept.marks.cend()));
}

QTEST_MAIN(TestCurveDecimation)
#include "tst_curvedecimation.moc"
