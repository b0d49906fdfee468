/*
 * Hands out the run's statistics by id as variants, without computing or storing any itself.
 */
#include "app/measurement/gauge/StatsModel.h"

#include "app/measurement/gauge/IRunStatistics.h"

namespace Ryn::Fg {

StatsModel::StatsModel(const IRunStatistics& statistics)
    : m_statistics(statistics)
{
}

QVariant StatsModel::value(int valId) const
{
    switch (valId) {
    case Minimum:
        return m_statistics.minimum();
    case Maximum:
        return m_statistics.maximum();
    case Sum: {
        const ExtendedSum sum = m_statistics.sum();
        // The variant's type marks the case: statisticText checks for ExtendedSum before it takes
        // a double.
        return sum.fitsDouble() ? QVariant(sum.value()) : QVariant::fromValue(sum);
    }
    case Average:
        return m_statistics.average();
    case Count:
        return m_statistics.count();
    default:
        return 0;
    }
}

void StatsModel::refresh()
{
    // Relies on ids without gaps; one added after Count would be left out.
    for (int id = Minimum; id <= Count; ++id)
        emit valueChanged(id);
}

} // namespace Ryn::Fg

#include "moc_StatsModel.cpp"
