/*
 * Builds the three header texts anew on each call, two of them translated by index.
 */
#include "common/data/runcontext/PdfTableHeaders.h"

#include "common/data/runcontext/ContextSetupTrProvider.h"

namespace Common::RunContext {

QStringList pdfTableHeaders()
{
    const ContextSetupTrProvider tr;
    return {QStringLiteral("PDF"), tr.translate(0), tr.translate(1)};
}

} // namespace Common::RunContext
