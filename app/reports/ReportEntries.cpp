/*
 * Composes column headers and hands the printed texts to a report setup, counting through the ids
 * because a QSet has no defined order.
 */
#include "app/reports/ReportEntries.h"

#include "app/reports/ReportVariableName.h"
#include "common/data/reports/PDFSetupWidgetLess.h"
#include "common/data/runcontext/IRunContextHandler.h"

namespace Ryn::ReportEntries {

QString columnHeader(const QString& word, const QString& unit)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the word itself is
    // not replaced.
    return QStringLiteral("%1 [%2]").arg(word, unit);
}

void addPrintedTexts(Common::PDF::PDFSetupWidgetLess& setup, const QSet<int>& printed,
                     const Common::IRunContextHandler& handler,
                     const std::function<QString(int)>& translatedName)
{
    for (int id = 0; id < kTextValueCount; ++id) {
        if (printed.contains(id))
            setup.addText(Stand::reportVariableName(id), translatedName(id), handler.text(id));
    }
}

} // namespace Ryn::ReportEntries
