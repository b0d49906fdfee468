/*
 * Builds a Qwt plot with one curve, a grid and three mouse tools on the canvas, and feeds the
 * curve from a model. setModel only stores the model; updateCurve then gives the curve a series
 * over its points, and a replot by the caller shows them. resetZoom returns both axes to automatic
 * scaling and makes the result the zoomer's base. Keys and language changes come in through the
 * canvas's event filter, middle clicks through mousePressEvent.
 */
#include "common/data/plots/ScatterPlot.h"

#include "common/data/plots/AbstractPlotModel.h"
#include "common/data/plots/CurveSeries.h"
#include "common/data/plots/DecimatingCurve.h"
#include "common/data/plots/FiniteLinearScaleEngine.h"
#include "common/data/plots/IPlotData.h"
#include "common/data/plots/NumberScaleDraw.h"
#include "common/data/plots/PlotTrProvider.h"
#include "common/data/plots/PlotZoomer.h"

#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace Common::Widgets {

namespace {

constexpr int kMaxMajorTicksX = 5;

QString helpText()
{
    return PlotTrProvider().translate(0);
}

// Sets the colour for all three groups, so the scale keeps it when the window is inactive or
// disabled. Qwt draws the backbone and ticks with WindowText and the labels with Text, hence both
// roles.
void paintScale(QwtScaleWidget* scale, const QColor& colour)
{
    QPalette palette = scale->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
    }
    scale->setPalette(palette);
}

} // namespace

ScatterPlot::ScatterPlot(QWidget* parent)
    : QwtPlot(parent)
{
    setToolTip(helpText());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(0, 0);

    m_curve = new DecimatingCurve(QString());
    auto* symbol = new QwtSymbol(QwtSymbol::Ellipse);
    symbol->setSize(5);
    symbol->setBrush(QColor(0, 0, 0, 100));
    symbol->setPen(QColor(255, 255, 255, 0), 0, Qt::SolidLine);
    m_curve->setSymbol(symbol);
    m_curve->setPen(QPen(QBrush(QColor(50, 50, 50, 255)), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Each series this class sets is a CurveSeries, which lets updateCurve hand the old one to its
    // successor.
    m_curve->setData(new CurveSeries());
    // Once attached, the curve belongs to the plot, which deletes its items when it goes; the
    // curve in turn owns its symbol and series. The grid below is handled the same way.
    m_curve->attach(this);

    QFont scaleFont = axisWidget(QwtPlot::xBottom)->font();
    scaleFont.setPointSize(8);
    axisWidget(QwtPlot::xBottom)->setFont(scaleFont);
    axisWidget(QwtPlot::yLeft)->setFont(scaleFont);

    m_magnifier = new QwtPlotMagnifier(canvas());
    // The magnifier drags with the right button by default, which the zoomer needs for its
    // rectangle. Without a button it still zooms by wheel.
    m_magnifier->setMouseButton(Qt::NoButton);
    m_magnifier->setWheelFactor(kWheelFactor);
    m_magnifier->setAxisEnabled(QwtPlot::xBottom, true);
    m_magnifier->setAxisEnabled(QwtPlot::yLeft, true);

    m_panner = new QwtPlotPanner(canvas());
    m_panner->setMouseButton(Qt::LeftButton, Qt::NoModifier);

    m_zoomer = new PlotZoomer(canvas());
    setUpZoomer(m_zoomer);
    // The zoomer takes keys: a canvas that has the focus says so.
    if (auto* plotCanvas = qobject_cast<QwtPlotCanvas*>(canvas()))
        plotCanvas->setFocusIndicator(QwtPlotCanvas::CanvasFocusIndicator);

    auto* grid = new QwtPlotGrid();
    grid->enableXMin(true);
    grid->enableYMin(true);
    grid->setMajorPen(Qt::darkGray, 0, Qt::SolidLine);
    grid->setMinorPen(Qt::lightGray, 0, Qt::DotLine);
    grid->attach(this);

    // Forces near the limits of a double still get labelled axes.
    setAxisScaleEngine(QwtPlot::yLeft, new FiniteLinearScaleEngine());
    setAxisScaleEngine(QwtPlot::xBottom, new FiniteLinearScaleEngine());
    setAxisScaleDraw(QwtPlot::yLeft, new NumberScaleDraw());
    // Plain numbers (no group separators) and fewer of them, so the labels
    // of a narrow plot stand apart; a time plot puts its own draw in place.
    setAxisScaleDraw(QwtPlot::xBottom, new NumberScaleDraw());
    setAxisMaxMajor(QwtPlot::xBottom, kMaxMajorTicksX);
    // Switched on last, so the steps above do not each cause a replot.
    setAutoReplot(true);
}

ScatterPlot::~ScatterPlot() = default;

// The order matters: initMousePattern loads the one-button defaults, which would put MouseSelect1
// back on the left button. That button pans, so the rectangle is moved to the right one
// afterwards.
void ScatterPlot::setUpZoomer(QwtPlotZoomer* zoomer)
{
    zoomer->initMousePattern(1);
    zoomer->setMousePattern(QwtEventPattern::MouseSelect1, Qt::RightButton, Qt::NoModifier);
    zoomer->setKeyPattern(QwtEventPattern::KeyHome, kZoomerHomeKey, Qt::NoModifier);
    zoomer->setRubberBandPen(QPen(Qt::black));
    zoomer->setTrackerPen(QPen(Qt::red));
}

void ScatterPlot::replaceZoomer(QwtPlotZoomer* zoomer)
{
    setUpZoomer(zoomer);
    // Deletion waits for the event loop, so the old zoomer is disabled at once; otherwise both
    // would answer the same mouse events until then. Its zoom stack goes with it.
    if (m_zoomer) {
        m_zoomer->setEnabled(false);
        m_zoomer->deleteLater();
    }
    m_zoomer = zoomer;
}

// Only stores the model, without owning it. The guarded pointer turns null when the model is
// destroyed, and updateCurve then shows no points.
void ScatterPlot::setModel(AbstractPlotModel* model)
{
    m_model = model;
}

AbstractPlotModel* ScatterPlot::model() const
{
    return m_model;
}

void ScatterPlot::updateCurve()
{
    const IPlotData* data = m_model ? m_model->plotData() : nullptr;
    const bool autoReplotWas = autoReplot();
    // Setting the series would replot at once with auto replot on. Restoring the flag draws
    // nothing, so the caller decides when to replot.
    setAutoReplot(false);
    // The new series is built while the earlier one is still alive; setData deletes the earlier
    // one only afterwards, so the pointer must not be used after that call.
    const auto* earlier = dynamic_cast<const CurveSeries*>(m_curve->data());
    m_curve->setData(data ? new CurveSeries(m_model, data->xData().size(), earlier) : new CurveSeries());
    setAutoReplot(autoReplotWas);
}

void ScatterPlot::clearCurve()
{
    const bool autoReplotWas = autoReplot();
    setAutoReplot(false);
    m_curve->setData(new CurveSeries());
    setAutoReplot(autoReplotWas);
}

void ScatterPlot::resetZoom()
{
    if (m_curve->dataSize() == 0) {
        // Automatic scaling keeps the last scales while there is nothing to
        // fit; an emptied plot shows the scales of a new one instead of the
        // old run's.
        const bool autoReplotWas = autoReplot();
        setAutoReplot(false);
        // Fixed scales first, automatic ones below: with no points to fit, 0 to 1000 stays in
        // place until points arrive.
        setAxisScale(QwtPlot::xBottom, 0.0, kEmptyScaleMax);
        setAxisScale(QwtPlot::yLeft, 0.0, kEmptyScaleMax);
        setAutoReplot(autoReplotWas);
    }
    setAxisAutoScale(QwtPlot::xBottom);
    setAxisAutoScale(QwtPlot::yLeft);
    // The argument asks for a replot first, so the automatic scales are worked out before the
    // zoomer takes them as its base and drops its earlier zooms.
    m_zoomer->setZoomBase(true);
}

// A mode above 2 falls back to 0. The lock holds for the magnifier alone, so panning and the zoom
// rectangle still move both scales; a locked scale is drawn grey.
void ScatterPlot::setZoomLock(unsigned mode)
{
    m_zoomLock = mode > 2 ? 0 : mode;
    const bool x = m_zoomLock != 1;
    const bool y = m_zoomLock != 2;
    m_magnifier->setAxisEnabled(QwtPlot::xBottom, x);
    m_magnifier->setAxisEnabled(QwtPlot::yLeft, y);
    paintScale(axisWidget(QwtPlot::xBottom), x ? Qt::black : Qt::gray);
    paintScale(axisWidget(QwtPlot::yLeft), y ? Qt::black : Qt::gray);
}

// Runs 0, 1, 2 and back to 0.
void ScatterPlot::cycleZoomLock()
{
    setZoomLock(m_zoomLock >= 2 ? 0 : m_zoomLock + 1);
}

void ScatterPlot::retranslate()
{
    setToolTip(helpText());
    // The labels follow the language's decimal point.
    bool relabelled = false;
    for (int axis : {QwtPlot::yLeft, QwtPlot::xBottom}) {
        // Another kind of draw, such as one that writes times, fails the cast and keeps its
        // labels.
        if (auto* draw = dynamic_cast<NumberScaleDraw*>(axisScaleDraw(axis))) {
            draw->relabel();
            axisWidget(axis)->update();
            relabelled = true;
        }
    }
    if (relabelled)
        updateAxes();
}

void ScatterPlot::setXLabel(const QString& text)
{
    setAxisTitle(QwtPlot::xBottom, text);
}

void ScatterPlot::setYLabel(const QString& text)
{
    setAxisTitle(QwtPlot::yLeft, text);
}

bool ScatterPlot::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas()) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape)
                resetZoom();
            else if (key == Qt::Key_X)
                cycleZoomLock();
        } else if (event->type() == QEvent::LanguageChange) {
            retranslate();
        }
    }
    // The keys above are not consumed: the base still sees the event and decides whether it goes
    // on to the canvas.
    return QwtPlot::eventFilter(watched, event);
}

void ScatterPlot::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // The middle button is free for this: the left one pans and the right one draws the zoom
    // rectangle.
    if (event->button() == Qt::MiddleButton)
        cycleZoomLock();
}

} // namespace Common::Widgets

#include "moc_ScatterPlot.cpp"
