#pragma once

#include <optional>

namespace Ryn::Communication {

// Reply time and resends of the gauge requests a controller makes; empty
// values leave the engine's own (2000 ms, two resends).
struct GaugeRequestTimings
{
    std::optional<int> replyTimeoutMs;
    std::optional<int> resends;
    // The identity read of each connection, never resent; empty: the
    // controller's own 300 ms.
    std::optional<int> infoTimeoutMs;
};

} // namespace Ryn::Communication
