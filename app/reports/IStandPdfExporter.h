#pragma once

#include "app/communication/codec/UnitSystem.h"
#include "app/measurement/StandRunContext.h"
#include "app/measurement/StandRunContextValue.h"

#include <QPixmap>
#include <QSet>

class QAbstractItemModel;

namespace Ryn::Stand::Pdf {

// Prints a stand run as a PDF report; true when the user printed it.
class IExporter
{
public:
    virtual ~IExporter() = default;
    virtual bool exportPdf(QAbstractItemModel* model, const QPixmap& timePlot, const QPixmap& distancePlot,
                           const QSet<RunContext::RunContextValue>& printed,
                           const RunContext::RunContext& context, UnitSystem unitSystem) = 0;
};

} // namespace Ryn::Stand::Pdf
