/*
 * The result of fromString is stored unchecked, so a failed parse replaces an earlier valid time.
 */
#include "common/data/converters/StringTimeHandler.h"

namespace Common::DataHandlers {

StringTimeHandler::StringTimeHandler(QTime* target, const QString& format)
    : m_target(target)
    , m_format(format)
{
}

void StringTimeHandler::handle(const QString& input)
{
    *m_target = QTime::fromString(input, m_format);
}

} // namespace Common::DataHandlers
