#pragma once

#include "app/reports/IStandPdfExporter.h"

namespace Ryn::Stand {

// The stand report through the preview: true when the user printed at least
// one PDF from it.
class PdfExporter : public Pdf::IExporter
{
public:
    bool exportPdf(QAbstractItemModel* model, const QPixmap& timePlot, const QPixmap& distancePlot,
                   const QSet<RunContext::RunContextValue>& printed, const RunContext::RunContext& context,
                   UnitSystem unitSystem) override;
};

} // namespace Ryn::Stand
