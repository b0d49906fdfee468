/*
 * Returns fixed values: the rates in ascending order, the echo check on.
 */
#include "app/shell/context/ProgramOpts.h"

namespace Ryn {

QVector<int> ProgramOpts::baudRates() const
{
    return {4800, 9600, 19200, 38400, 57600, 115200};
}

bool ProgramOpts::echoCheckEnabled() const
{
    return true;
}

} // namespace Ryn
