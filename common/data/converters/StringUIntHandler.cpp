/*
 * Base 10 is fixed, and "-1" or a number too large for the type keeps the old value.
 */
#include "common/data/converters/StringUIntHandler.h"

namespace Common::DataHandlers {

StringUIntHandler::StringUIntHandler(unsigned int* target)
    : m_target(target)
{
}

void StringUIntHandler::handle(const QString& input)
{
    bool ok = false;
    const unsigned int value = input.toUInt(&ok, 10);
    if (ok)
        *m_target = value;
}

} // namespace Common::DataHandlers
