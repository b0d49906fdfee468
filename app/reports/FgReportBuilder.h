#pragma once

#include "app/measurement/FgContext.h"
#include "app/measurement/FgContextValue.h"

#include <QPixmap>
#include <QSet>

#include <functional>

class QAbstractItemModel;

namespace Ryn::Fg::Pdf {

inline const QString kTemplatePath = QStringLiteral(":/schemas/reportSchemaForcemeter.lrxml");

// Fills the gauge template with the printed values of the run and opens the
// preview; onPrinted runs for every PDF printed from it.
void buildReport(QAbstractItemModel* model, QPixmap plot, QSet<RunContext::ContextValue> printed,
                 RunContext::Context context, std::function<void()> onPrinted, QString forceUnit);

} // namespace Ryn::Fg::Pdf
