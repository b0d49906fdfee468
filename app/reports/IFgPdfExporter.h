#pragma once

#include "app/measurement/FgContext.h"
#include "app/measurement/FgContextValue.h"

#include <QPixmap>
#include <QSet>

class QAbstractItemModel;

namespace Ryn::Fg::Pdf {

// Prints a force-gauge run as a PDF report; true when the user printed it.
class IExporter
{
public:
    virtual ~IExporter() = default;
    virtual bool exportPdf(QAbstractItemModel* model, const QPixmap& plot,
                           const QSet<RunContext::ContextValue>& printed,
                           const RunContext::Context& context, const QString& forceUnit) = 0;
};

} // namespace Ryn::Fg::Pdf
