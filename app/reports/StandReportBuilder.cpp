/*
 * Fills one setup object with the stand report's content and then lets it generate the report. The
 * template path, headers, texts, table and images go in first, because generate() works on what
 * has been set by then. Entries carry a fixed name next to a translated one, so a change of
 * language leaves the fixed names alone.
 */
#include "app/reports/StandReportBuilder.h"

#include "app/communication/codec/StandCodec.h"
#include "app/measurement/RunContextTrProvider.h"
#include "app/measurement/StandRunContextHandler.h"
#include "app/reports/PdfTrProvider.h"
#include "app/reports/ReportEntries.h"
#include "app/reports/ReportVariableName.h"
#include "common/data/reports/PDFSetupWidgetLess.h"

namespace Ryn::Stand::Pdf {

namespace {

const QString kTimeUnit = QStringLiteral("mm:ss:zzz");

} // namespace

void buildReport(QAbstractItemModel* model, QPixmap timePlot, QPixmap distancePlot,
                 QSet<RunContext::RunContextValue> printed, RunContext::RunContext context,
                 UnitSystem unitSystem, std::function<void()> onPrinted)
{
    using namespace RunContext;
    namespace Codec = Communication::Stand;
    const PdfTrProvider words;
    const RunContextTrProvider names;
    Common::PDF::PDFSetupWidgetLess setup;
    setup.setPdfSavedCallback(std::move(onPrinted));
    setup.setTemplatePath(kTemplatePath);

    // Imperial units also for a run whose unit system is neither.
    const QString length = Codec::unitText(Codec::Quantity::Length, unitSystem);
    // The first argument is the fixed name and the second the visible header, for example "Time
    // [mm:ss:zzz]" when the word is untranslated.
    setup.addVariable(QStringLiteral("Time"), ReportEntries::columnHeader(words.text(0), kTimeUnit));
    setup.addVariable(QStringLiteral("Force"),
                      ReportEntries::columnHeader(words.text(3), Codec::unitText(Codec::Quantity::Force, unitSystem)));
    setup.addVariable(QStringLiteral("Position"), ReportEntries::columnHeader(words.text(2), length));
    setup.addVariable(QStringLiteral("Distance"), ReportEntries::columnHeader(words.text(1), length));

    // The handler gets the address of the by-value parameter, which lives until this function
    // returns and so outlasts generate().
    const RunContextHandler handler(&context);
    // The shared helper knows plain int ids, so the enum values are converted first.
    QSet<int> printedIds;
    for (RunContextValue value : qAsConst(printed))
        printedIds.insert(value);
    ReportEntries::addPrintedTexts(setup, printedIds, handler,
                                   [&names](int id) { return names.standValueName(id); });

    // An unselected table or image is still added, with a null pointer as its content, whereas an
    // unselected text gets no entry.
    setup.addTable(reportVariableName(Data), names.standValueName(Data),
                   printed.contains(Data) ? model : nullptr);
    setup.addImage(reportVariableName(DistancePlot), names.standValueName(DistancePlot),
                   printed.contains(DistancePlot) ? &distancePlot : nullptr);
    setup.addImage(reportVariableName(TimePlot), names.standValueName(TimePlot),
                   printed.contains(TimePlot) ? &timePlot : nullptr);
    setup.generate();
}

} // namespace Ryn::Stand::Pdf
