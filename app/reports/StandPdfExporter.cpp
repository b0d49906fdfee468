/*
 * Runs the stand report and turns its print callback into a yes-or-no result.
 */
#include "app/reports/StandPdfExporter.h"

#include "app/reports/StandReportBuilder.h"

namespace Ryn::Stand {

bool PdfExporter::exportPdf(QAbstractItemModel* model, const QPixmap& timePlot, const QPixmap& distancePlot,
                            const QSet<RunContext::RunContextValue>& printed,
                            const RunContext::RunContext& context, UnitSystem unitSystem)
{
    bool printedOnce = false;
    // The callback writes to a local through a reference, so it must not be called after this
    // method has returned.
    Pdf::buildReport(model, timePlot, distancePlot, printed, context, unitSystem,
                     [&printedOnce] { printedOnce = true; });
    return printedOnce;
}

} // namespace Ryn::Stand
