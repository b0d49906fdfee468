/*
 * Rekeys the default texts that both run contexts share from plain ids to RunContextValue.
 */
#include "app/measurement/StandDefaultValHandler.h"

#include "app/measurement/ReportFields.h"

namespace Ryn::Stand::RunContext {

QMap<RunContextValue, QString> DefaultValHandler::enumDefaults() const
{
    QMap<RunContextValue, QString> values;
    // Holds ids 0 and 3 to 7 only, so date, time, plots and peak index get no default.
    const QMap<int, QString> texts = ReportFields::defaultTexts();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        values.insert(static_cast<RunContextValue>(it.key()), it.value());
    return values;
}

} // namespace Ryn::Stand::RunContext
