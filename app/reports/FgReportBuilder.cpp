/*
 * Fills the gauge report template from one run: column headers first, then the chosen texts, the
 * table and the plot, and last the generation itself.
 */
#include "app/reports/FgReportBuilder.h"

#include "app/measurement/FgRunContextHandler.h"
#include "app/measurement/RunContextTrProvider.h"
#include "app/reports/PdfTrProvider.h"
#include "app/reports/ReportEntries.h"
#include "common/data/reports/PDFSetupWidgetLess.h"

namespace Ryn::Fg::Pdf {

namespace {

const QString kTimeUnit = QStringLiteral("mm:ss:zzz");

} // namespace

void buildReport(QAbstractItemModel* model, QPixmap plot, QSet<RunContext::ContextValue> printed,
                 RunContext::Context context, std::function<void()> onPrinted, QString forceUnit)
{
    const PdfTrProvider words;
    const RunContextTrProvider names;
    Common::PDF::PDFSetupWidgetLess setup;
    setup.setPdfSavedCallback(std::move(onPrinted));
    setup.setTemplatePath(kTemplatePath);

    setup.addVariable(QStringLiteral("Time"), ReportEntries::columnHeader(words.text(0), kTimeUnit));
    setup.addVariable(QStringLiteral("Force"), ReportEntries::columnHeader(words.text(3), forceUnit));

    const RunContext::RunContextHandler handler(&context);
    QSet<int> printedIds;
    for (RunContext::ContextValue value : qAsConst(printed))
        printedIds.insert(value);
    ReportEntries::addPrintedTexts(setup, printedIds, handler, [&names](int id) { return names.fgValueName(id); });

    // A value that was not chosen still registers its name, but with a null source: without Data
    // in the set, the model is not passed on.
    setup.addTable(QStringLiteral("Data"), names.fgValueName(RunContext::Data),
                   printed.contains(RunContext::Data) ? model : nullptr);
    // The pointer refers to this function's own copy of the plot, which lives until generate() has
    // returned.
    setup.addImage(QStringLiteral("Plot"), names.fgValueName(RunContext::Plot),
                   printed.contains(RunContext::Plot) ? &plot : nullptr);
    // Must come last, after the callback, the template path and the entries are set.
    setup.generate();
}

} // namespace Ryn::Fg::Pdf
