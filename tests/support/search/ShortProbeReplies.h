#pragma once

#include "app/search/SearchUtilsCreator.h"
#include "tests/support/TimeFactor.h"

namespace TestSupport {

// Probe replies awaited briefly and never resent, for searches where most
// devices stay silent.
inline Ryn::Communication::SearchUtilsCreator::Timings shortProbeReplies()
{
    Ryn::Communication::SearchUtilsCreator::Timings timings;
    timings.replyTimeoutMs = scaledMs(150);
    timings.resends = 0;
    timings.readInfoTimeoutMs = scaledMs(150);
    return timings;
}

} // namespace TestSupport
