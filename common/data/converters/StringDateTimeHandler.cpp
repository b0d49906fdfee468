/*
 * The result of fromString is stored unchecked, so a failed parse also wipes an earlier valid
 * date-time.
 */
#include "common/data/converters/StringDateTimeHandler.h"

namespace Common::DataHandlers {

StringDateTimeHandler::StringDateTimeHandler(QDateTime* target, const QString& format)
    : m_target(target)
    , m_format(format)
{
}

void StringDateTimeHandler::handle(const QString& input)
{
    *m_target = QDateTime::fromString(input, m_format);
}

} // namespace Common::DataHandlers
