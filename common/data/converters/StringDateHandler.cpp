/*
 * The result of fromString is stored unchecked, so a failed parse replaces an earlier valid date.
 */
#include "common/data/converters/StringDateHandler.h"

namespace Common::DataHandlers {

StringDateHandler::StringDateHandler(QDate* target, const QString& format)
    : m_target(target)
    , m_format(format)
{
}

void StringDateHandler::handle(const QString& input)
{
    *m_target = QDate::fromString(input, m_format);
}

} // namespace Common::DataHandlers
