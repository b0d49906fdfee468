#pragma once

#include "app/reports/IFgPdfExporter.h"

namespace Ryn::Fg {

// The gauge report through the preview: true when the user printed at least
// one PDF from it.
class PdfExporter : public Pdf::IExporter
{
public:
    bool exportPdf(QAbstractItemModel* model, const QPixmap& plot, const QSet<RunContext::ContextValue>& printed,
                   const RunContext::Context& context, const QString& forceUnit) override;
};

} // namespace Ryn::Fg
