/*
 * Fetches the four label texts for the run's unit system and hands them to both plots and the
 * table header. Nothing is cached, so a change of units or language shows only after another
 * update().
 */
#include "app/measurement/stand/LabelsUpdater.h"

#include "app/measurement/results/UnitLabels.h"
#include "app/stand/programs/IUnitSystem.h"
#include "common/data/plots/IPlotFull.h"
#include "common/data/tables/IHeaderLabelSetter.h"

namespace Ryn::Stand {

LabelsUpdater::LabelsUpdater(const IUnitSystem& unitSystem, Common::IPlotFull& timePlot,
                             Common::IPlotFull& distancePlot, Common::IHeaderLabelSetter& header)
    : m_unitSystem(unitSystem)
    , m_timePlot(timePlot)
    , m_distancePlot(distancePlot)
    , m_header(header)
{
}

void LabelsUpdater::update()
{
    const auto us = static_cast<UnitSystem>(m_unitSystem.unitSystem());
    const QString force = forceLabel(us);
    const QString position = positionLabel(us);
    const QString distance = distanceLabel(us);
    const QString time = timeLabel();
    m_timePlot.setYLabel(force);
    m_timePlot.setXLabel(time);
    // Both plots have force on the vertical axis; they differ in the horizontal one, time or
    // distance.
    m_distancePlot.setYLabel(force);
    m_distancePlot.setXLabel(distance);
    // The numbers are table columns, so this order has to match the table model's: time, force,
    // position, distance.
    m_header.setHeaderLabel(0, time);
    m_header.setHeaderLabel(1, force);
    m_header.setHeaderLabel(2, position);
    m_header.setHeaderLabel(3, distance);
}

} // namespace Ryn::Stand
