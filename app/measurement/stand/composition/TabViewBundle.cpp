/*
 * Builds the CSV exporter and loader from their separate contexts, then gives them and the PDF
 * exporter to the view's logic by reference.
 */
#include "app/measurement/stand/composition/TabViewBundle.h"

#include "common/data/csv/ICsvControllerDeps.h"

namespace Ryn::Stand {

TabViewBundle::TabViewBundle(const Deps& deps)
    : m_csvExporter(deps.csv.savingContext())
    , m_csvLoader(deps.csv.loadingContext())
    , m_context({deps.stand, deps.queue, deps.standMessages, deps.nothingToSave, deps.clearData,
                 deps.unsavedResults, m_pdfExporter, m_csvExporter, m_csvLoader})
{
}

} // namespace Ryn::Stand
