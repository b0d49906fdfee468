/*
 * Joins the run and the two plot pictures to the PDF and CSV exporters. The PDF generator is a
 * lambda that gathers its data when called, so a report shows the run as it is then; CSV work is
 * handed to m_csv.
 */
#include "app/measurement/stand/importexport/ImportExportLogic.h"

#include "app/measurement/TsvRunContext.h"
#include "app/measurement/stand/IRunDataAggregated.h"
#include "app/measurement/stand/StandRunData.h"
#include "app/reports/IStandPdfExporter.h"
#include "app/stand/programs/UnitSystemWrapper.h"

namespace Ryn::Stand {

namespace {
// Saved files keep their times in whole milliseconds.
constexpr Ryn::CSV::TimeFormat kCsvTimeFormat = Ryn::CSV::Milliseconds;
} // namespace

// The lambda captures this and a reference to the run: both must stay in place for as long as the
// generator can be called.
ImportExportLogic::ImportExportLogic(IRunDataAggregated& run, Picture timePlot,
                                     Picture distancePlot, Pdf::IExporter& pdfExporter,
                                     CSV::IExporter& csvExporter, CSV::ILoader& csvLoader,
                                     ResultHandlers& recalculators, RunUnitSystem& unitSystem,
                                     Common::IClearable& cleaner)
    : m_pdfExporter(pdfExporter)
    , m_pdfGenerator([this, &run, timePlot = std::move(timePlot),
                      distancePlot = std::move(distancePlot)] {
        const auto units = static_cast<UnitSystem>(run.unitSystem().unitSystem());
        const RunContext::RunContext context = run.runContext().context();
        const QSet<RunContext::RunContextValue> printed = run.runContext().pdfSettings();
        // An empty std::function would throw when called, so a missing picture becomes a null
        // pixmap.
        const QPixmap distance = distancePlot ? distancePlot() : QPixmap();
        const QPixmap time = timePlot ? timePlot() : QPixmap();
        // Time goes before distance here; both are QPixmap, so the compiler would not notice a
        // swap.
        return m_pdfExporter.exportPdf(&run.runData().model(), time, distance, printed, context,
                                       units);
    })
    , m_csv(kCsvTimeFormat, run, csvExporter, csvLoader, recalculators, unitSystem, cleaner)
{
}

} // namespace Ryn::Stand
