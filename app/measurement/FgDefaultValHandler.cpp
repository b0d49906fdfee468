/*
 * Rekeys the default texts that both run contexts share from plain ids to ContextValue.
 */
#include "app/measurement/FgDefaultValHandler.h"

#include "app/measurement/ReportFields.h"

namespace Ryn::Fg::RunContext {

QMap<ContextValue, QString> DefaultValHandler::enumDefaults() const
{
    QMap<ContextValue, QString> values;
    // The cast below holds because the ids here, 0 and 3 to 7, equal the enumerators' numbers.
    const QMap<int, QString> texts = ReportFields::defaultTexts();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        values.insert(static_cast<ContextValue>(it.key()), it.value());
    return values;
}

} // namespace Ryn::Fg::RunContext
