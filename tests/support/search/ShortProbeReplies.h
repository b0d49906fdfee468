#pragma once

#include "app/search/SearchUtilsCreator.h"
#include "tests/support/TimeFactor.h"

namespace TestSupport {

// Probe replies awaited briefly and never resent, for searches where most
// devices stay silent. A search that counts what it finds among devices that
// all answer may wait longer, so that a busy machine's late answer is not
// taken for silence.
inline Ryn::Communication::SearchUtilsCreator::Timings shortProbeReplies(int replyMs = scaledMs(150))
{
    Ryn::Communication::SearchUtilsCreator::Timings timings;
    timings.replyTimeoutMs = replyMs;
    timings.resends = 0;
    timings.readInfoTimeoutMs = replyMs;
    return timings;
}

} // namespace TestSupport
