/*
 * Passes each call straight to the plot held at that moment; calls made while none is set are
 * dropped, not replayed once one arrives.
 */
#include "common/data/plots/PlotBroker.h"

namespace Common {

void PlotBroker::resetZoom()
{
    if (m_plot)
        m_plot->resetZoom();
}

void PlotBroker::replot()
{
    if (m_plot)
        m_plot->replot();
}

void PlotBroker::setXLabel(const QString& text)
{
    if (m_plot)
        m_plot->setXLabel(text);
}

void PlotBroker::setYLabel(const QString& text)
{
    if (m_plot)
        m_plot->setYLabel(text);
}

QPixmap PlotBroker::pixmap()
{
    return m_plot ? m_plot->pixmap() : QPixmap();
}

} // namespace Common
