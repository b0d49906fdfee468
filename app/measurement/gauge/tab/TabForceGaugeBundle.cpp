/*
 * Builds the CSV and SD-card services before the tab's logic, which takes references to them; the
 * members' declaration order decides this, not the list below.
 */
#include "app/measurement/gauge/tab/TabForceGaugeBundle.h"

#include "common/data/csv/ICsvControllerDeps.h"

namespace Ryn::Fg {

TabForceGaugeBundle::TabForceGaugeBundle(const Deps& deps)
    : m_csvExporter(deps.csv.savingContext())
    , m_csvLoader(deps.csv.loadingContext())
    , m_sdReader(deps.files, deps.sd)
    , m_implementation(deps.tab, m_pdfExporter, m_csvExporter, m_csvLoader, deps.gauge,
                       m_sdReader)
{
}

} // namespace Ryn::Fg
