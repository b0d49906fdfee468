#pragma once

#include "app/search/SearchUtilsCreator.h"
#include "tests/support/TimeFactor.h"

namespace TestSupport {

// Probe replies never resent, awaited shorter than the engine's own reply time
// but long enough for a busy machine's answer: the tests count what a search
// finds, and a late answer must not read as a silent device.
inline Ryn::Communication::SearchUtilsCreator::Timings shortProbeReplies()
{
    Ryn::Communication::SearchUtilsCreator::Timings timings;
    timings.replyTimeoutMs = scaledMs(500);
    timings.resends = 0;
    timings.readInfoTimeoutMs = scaledMs(500);
    return timings;
}

} // namespace TestSupport
