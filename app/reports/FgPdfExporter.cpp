/*
 * Runs the report builder and turns its print callback into a yes or no result.
 */
#include "app/reports/FgPdfExporter.h"

#include "app/reports/FgReportBuilder.h"

namespace Ryn::Fg {

bool PdfExporter::exportPdf(QAbstractItemModel* model, const QPixmap& plot,
                            const QSet<RunContext::ContextValue>& printed, const RunContext::Context& context,
                            const QString& forceUnit)
{
    // Captured by reference, so only prints made before buildReport returns count.
    bool printedOnce = false;
    Pdf::buildReport(model, plot, printed, context, [&printedOnce] { printedOnce = true; }, forceUnit);
    return printedOnce;
}

} // namespace Ryn::Fg
