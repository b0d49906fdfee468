/*
 * Parses into a local first, so "abc" or empty text keeps the old number, while "1e3" stores 1000.
 */
#include "common/data/converters/StringDoubleHandler.h"

namespace Common::DataHandlers {

StringDoubleHandler::StringDoubleHandler(double* target)
    : m_target(target)
{
}

void StringDoubleHandler::handle(const QString& input)
{
    bool ok = false;
    const double value = input.toDouble(&ok);
    if (ok)
        *m_target = value;
}

} // namespace Common::DataHandlers
