/*
 * Base 10 is fixed: "010" gives 10, while "0x10" or a number beyond int's range is refused.
 */
#include "common/data/converters/StringIntHandler.h"

namespace Common::DataHandlers {

StringIntHandler::StringIntHandler(int* target)
    : m_target(target)
{
}

void StringIntHandler::handle(const QString& input)
{
    bool ok = false;
    const int value = input.toInt(&ok, 10);
    if (ok)
        *m_target = value;
}

} // namespace Common::DataHandlers
