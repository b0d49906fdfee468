/*
 * Scales test durations by a factor read from the environment once and kept for the rest of the
 * process.
 */
#include "tests/support/TimeFactor.h"

#include <QString>
#include <QtGlobal>

#include <cmath>

namespace TestSupport {

namespace {

double timeFactor()
{
    static const double factor = [] {
        bool ok = false;
        const double read = qEnvironmentVariable("MORVANE_TEST_TIME_FACTOR").toDouble(&ok);
        // Unset, unparsable or below 1 gives 1, so no duration is ever shortened.
        return ok && read >= 1.0 ? read : 1.0;
    }();
    return factor;
}

} // namespace

int scaledMs(int ms)
{
    return int(std::lround(ms * timeFactor()));
}

} // namespace TestSupport
