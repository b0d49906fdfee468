/*
 * Keeps the axis titles and the time flag and announces changes to them by signal, with id 0 for x
 * and 1 for y. The points are only pointed to, so whoever changes them has to call
 * notifyDataChanged.
 */
#include "common/data/plots/PlotModel.h"

namespace Common {

PlotModel::PlotModel(const IPlotData* data, QObject* parent)
    : AbstractPlotModel(parent)
    , m_data(data)
{
}

QString PlotModel::label(int id) const
{
    if (id == 0)
        return m_xLabel;
    if (id == 1)
        return m_yLabel;
    return QString();
}

const IPlotData* PlotModel::plotData() const
{
    return m_data;
}

void PlotModel::setXLabel(const QString& text)
{
    m_xLabel = text;
    emit labelChanged(0);
}

void PlotModel::setYLabel(const QString& text)
{
    m_yLabel = text;
    emit labelChanged(1);
}

void PlotModel::setXIsTime(bool time)
{
    if (time == m_xIsTime)
        return;
    m_xIsTime = time;
    emit labelChanged(0);
}

void PlotModel::notifyDataChanged()
{
    emit curveDataChanged();
}

} // namespace Common

#include "moc_PlotModel.cpp"
