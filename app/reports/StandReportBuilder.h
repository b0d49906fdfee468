#pragma once

#include "app/communication/codec/UnitSystem.h"
#include "app/measurement/StandRunContext.h"
#include "app/measurement/StandRunContextValue.h"

#include <QPixmap>
#include <QSet>

#include <functional>

class QAbstractItemModel;

namespace Ryn::Stand::Pdf {

inline const QString kTemplatePath = QStringLiteral(":/schemas/reportSchemaStand.lrxml");

// Fills the stand template with the printed values of the run and opens the
// preview; onPrinted runs for every PDF printed from it.
void buildReport(QAbstractItemModel* model, QPixmap timePlot, QPixmap distancePlot,
                 QSet<RunContext::RunContextValue> printed, RunContext::RunContext context,
                 UnitSystem unitSystem, std::function<void()> onPrinted);

} // namespace Ryn::Stand::Pdf
