#include "app/measurement/stand/ProfileResultRecalculator.h"

namespace Ryn::Stand {

bool ProfileResultRecalculator::recalculate(quint32 deviceTime,
                                            const Common::Communication::DoubleWithAccuracy& distance)
{
    if (!processTime(deviceTime, false))
        return false;
    setAccepted(distance);
    return true;
}

} // namespace Ryn::Stand
