/*
 * Assigns the input unchanged and unchecked, so empty text empties the target.
 */
#include "common/data/converters/StringStringHandler.h"

namespace Common::DataHandlers {

StringStringHandler::StringStringHandler(QString* target)
    : m_target(target)
{
}

void StringStringHandler::handle(const QString& input)
{
    *m_target = input;
}

} // namespace Common::DataHandlers
