/*
 * Connects a plot model to a Qwt widget and chooses the moment of each redraw. Model signals lead
 * either to one queued redraw or, when a refresh period is set, to none, and the timer then
 * compares the data with a snapshot taken at the last redraw. Every redraw made here goes through
 * replot(), which keeps the pending flag and that snapshot up to date.
 */
#include "common/data/plots/BindedPlot.h"

#include "common/data/plots/AbstractPlotModel.h"
#include "common/data/plots/IPlotData.h"
#include "common/data/plots/TimeScatterPlot.h"

#include <qwt_plot_renderer.h>

#include <QImage>
#include <QPainter>

namespace Common {

BindedPlot::BindedPlot(bool timeScale, QObject* parent)
    : QObject(parent)
    , m_widget(timeScale ? new Widgets::TimeScatterPlot(QStringLiteral("mm:ss.zzz"))
                         : new Widgets::ScatterPlot())
{
    // Only the period is set; the timer stays stopped until setRefreshInterval starts it.
    m_timer.setInterval(kRefreshIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &BindedPlot::onTimerTimeout);
}

BindedPlot::~BindedPlot()
{
    // A widget with a parent is deleted by that parent, and the QPointer reads null if this has
    // already happened.
    if (m_widget && !m_widget->parent())
        delete m_widget;
}

void BindedPlot::setModel(AbstractPlotModel* model)
{
    // Must come before the widget gets the new model, as the old one is known only through the
    // widget.
    if (AbstractPlotModel* old = m_widget->model())
        old->disconnect(this);
    if (model) {
        connect(model, &AbstractPlotModel::curveDataChanged, this, &BindedPlot::onDataChanged);
        connect(model, &AbstractPlotModel::labelChanged, this, &BindedPlot::onLabelChanged);
    }
    m_widget->setModel(model);
    if (model && m_redrawOnChange)
        replot();
    // The new model emits nothing for titles it already has, so both are fetched here; without a
    // model these calls return at once.
    onLabelChanged(0);
    onLabelChanged(1);
}

void BindedPlot::setRefreshInterval(unsigned msecs)
{
    m_timer.stop();
    m_redrawOnChange = msecs == 0;
    if (msecs != 0) {
        m_timer.setInterval(static_cast<int>(msecs));
        m_timer.start();
    }
}

Widgets::ScatterPlot* BindedPlot::plotWidget() const
{
    return m_widget;
}

void BindedPlot::replot()
{
    // Clearing the flag turns a redraw still queued by onDataChanged into a no-op, so the same
    // points are not drawn twice.
    m_replotPending = false;
    m_drawn = current();
    m_widget->updateCurve();
    m_widget->replot();
}

void BindedPlot::resetZoom()
{
    m_widget->resetZoom();
}

QPixmap BindedPlot::pixmap()
{
    // A queued redraw has not reached the curve yet; without this the picture would lack the
    // latest points.
    if (m_replotPending)
        replot();
    // Laid out as on a screen of the page's width and drawn at the picture's
    // resolution, so the scales' texts keep their point sizes on paper.
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // 254 / 0.0254 gives 10000 dots a metre, so 1760 pixels span 176 mm.
    const int dotsPerMetre = qRound(kPictureDpi / 0.0254);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&picture);
    QwtPlotRenderer renderer;
    renderer.setDiscardFlag(QwtPlotRenderer::DiscardBackground);
    renderer.render(m_widget, &painter, QRectF(QPointF(0, 0), kPictureSize));
    painter.end();
    return QPixmap::fromImage(picture);
}

void BindedPlot::setXLabel(const QString& text)
{
    m_widget->setXLabel(text);
}

void BindedPlot::setYLabel(const QString& text)
{
    m_widget->setYLabel(text);
}

void BindedPlot::onDataChanged()
{
    if (!m_widget->model() || !m_redrawOnChange || m_replotPending)
        return;
    // Writers emit once per point; a burst is drawn once when it is over.
    m_replotPending = true;
    // Runs once control is back in the event loop; with this object as context, the call is
    // dropped if the object is destroyed first.
    QMetaObject::invokeMethod(this, [this] {
        if (m_replotPending)
            replot();
    }, Qt::QueuedConnection);
}

void BindedPlot::onLabelChanged(int id)
{
    AbstractPlotModel* model = m_widget->model();
    if (!model)
        return;
    if (id == 0) {
        if (auto* timePlot = qobject_cast<Widgets::TimeScatterPlot*>(m_widget.data()))
            timePlot->setTimeScale(model->xIsTime());
        m_widget->setXLabel(model->label(0));
    }
    else if (id == 1)
        m_widget->setYLabel(model->label(1));
}

void BindedPlot::onTimerTimeout()
{
    if (current() == m_drawn)
        return;
    replot();
}

BindedPlot::Drawn BindedPlot::current() const
{
    const AbstractPlotModel* model = m_widget->model();
    const IPlotData* data = model ? model->plotData() : nullptr;
    // A count of 0 differs from the initial -1 in m_drawn, so the first tick redraws once even
    // without data.
    if (!data)
        return Drawn{nullptr, 0, 0};
    return Drawn{data, data->xData().size(), data->rewrites()};
}

} // namespace Common

#include "moc_BindedPlot.cpp"
